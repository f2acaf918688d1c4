#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"

class Component;

/// One spell of a component's being enabled.
class EnabledSpell {
public:
    explicit EnabledSpell(Component& component);

    bool IsOver() const;
    /// Runs the action unless the spell is over; an exception is logged against the component.
    void Run(const std::function<void()>& action) const;

private:
    Ref<Component> component;
    unsigned serial;
};

/// A notification for any number of components, heard through `Component::Listen` for as long as they stay enabled.
template <class... Args>
class Signal {
public:
    /// Calls every listener at once, in the order in which they subscribed.
    void Raise(Args... args) const {
        for (const Listener& listener : std::vector(listeners)) listener.spell.Run([&] { listener.action(args...); });
    }

    void Add(Component& owner, std::function<void(Args...)> action) {
        std::erase_if(listeners, [](const Listener& listener) { return listener.spell.IsOver(); });
        listeners.push_back({EnabledSpell(owner), std::move(action)});
    }

private:
    struct Listener {
        EnabledSpell spell;
        std::function<void(Args...)> action;
    };

    std::vector<Listener> listeners;
};
