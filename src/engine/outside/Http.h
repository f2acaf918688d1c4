#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Routine.h"

/// Fields in the order in which they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    /// With one, the request is a POST.
    std::optional<Form> form;
    /// A longer reply is a failure.
    std::int64_t mostBytes = 4 << 20;
    /// Fewer arriving in `Transfer::STALL_SECONDS` give the request up, however long it has been on its way.
    std::int64_t leastBytes = 1;
};

/// One request on its way. Destroying it gives the request up.
class Transfer {
public:
    static constexpr float STALL_SECONDS = 20;

    virtual ~Transfer() = default;

    /// Does the work that can be done without waiting, and says whether the request is over. Called once a frame; it
    /// fails when its `leastBytes` have not arrived within `STALL_SECONDS` of real time.
    bool Advance();
    /// Advances it every frame until it is over.
    Routine Finish();

    bool Succeeded() const { return isOver && error.empty(); }

    /// What has arrived so far.
    std::string body;
    /// Why it failed: the network, or an HTTP error status.
    std::string error;

protected:
    explicit Transfer(std::int64_t leastBytes = 1) : leastBytes(leastBytes) {}

    /// Adds to `body` and, at the end, answers true; on a failure it sets `error` first.
    virtual bool Work() = 0;

private:
    std::int64_t leastBytes;
    bool isOver = false;
    /// Since the last time that `leastBytes` had arrived, and what has arrived meanwhile.
    float slowFor = 0;
    std::int64_t arrivedLately = 0;
};

class Http {
public:
    virtual ~Http() = default;

    virtual std::unique_ptr<Transfer> Send(const HttpRequest& request) = 0;
};
