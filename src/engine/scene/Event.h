#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Value.h"
#include "engine/scene/Ref.h"

/// A field that content binds to named operations, such as a button's click. Code may add listeners, which copies of
/// the object do not carry.
class Event {
public:
    struct Binding {
        /// A component, or an object for the built-in `SetActive`.
        Ref<Entity> target;
        std::string operation;
        Value argument;
    };

    void Invoke() const;
    void AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }

    std::vector<Binding> bindings;

private:
    std::vector<std::function<void()>> listeners;
};
