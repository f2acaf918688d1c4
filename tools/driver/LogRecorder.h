#pragma once

#include <memory>
#include <string>
#include <vector>

/// Keeps what is logged while it lives, and shows warnings and unexpected errors on the console.
class LogRecorder {
public:
    explicit LogRecorder(bool verbose = false);
    ~LogRecorder();

    /// Errors that contain `text` are no failure from here on; that none comes is one.
    void ExpectError(std::string text);
    /// Whether any line, of any level, contains `text`.
    bool Contains(std::string_view text) const;
    const std::vector<std::string>& Lines() const;
    /// The unexpected errors, each once, and the expected ones that have not come.
    std::vector<std::string> Failures() const;

    /// Whether any recorder of this process has met an unexpected error.
    static bool AnyHasFailed();

private:
    class Sink;

    std::shared_ptr<Sink> sink;
};
