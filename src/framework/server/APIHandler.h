#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/content/Json.h"
#include "engine/core/Log.h"
#include "engine/outside/Http.h"
#include "engine/scene/Component.h"

/// Requests to the game server, whose replies are JSON records. Nothing in the game starts one.
class APIHandler final : public Component {
public:
    static inline Ref<APIHandler> instance;

    /// The configured server's address followed by `endpoint`.
    static std::string Address(const std::string& endpoint);

    /// The callback gets none when the request failed or its reply cannot be read.
    template <class T>
    static Routine PerformAPIGetCall(std::string address, std::function<void(const std::optional<T>&)> callback) {
        return Perform({.url = address},
                       [callback](const std::optional<std::string>& body) { callback(Parse<T>(body)); });
    }

    /// Here the callback is then not called at all.
    template <class T>
    static Routine PerformAPIPostCall(std::string address, Form form, std::function<void(const T&)> callback) {
        return Perform({.url = address, .form = form}, [callback](const std::optional<std::string>& body) {
            if (const std::optional<T> reply = Parse<T>(body)) callback(*reply);
        });
    }

protected:
    void Awake() override { instance = this; }

private:
    template <class T>
    static std::optional<T> Parse(const std::optional<std::string>& body) {
        if (!body) return std::nullopt;
        std::optional<T> reply = FromJson<T>(*body, Reading{.ignoresCase = true});
        if (!reply) Log::Warning("The server's reply cannot be read");
        return reply;
    }

    static Routine Perform(HttpRequest request, std::function<void(const std::optional<std::string>&)> onBody);
};
