#pragma once

#include <vector>

#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

struct EventPack {
    Event eventToBeCalled;
    Key key = Key::NONE;
    /// Fires on every frame that the key is held, not only as it goes down.
    bool useHold = false;

    void Describe(Fields& fields);
};

/// Binds keys to events.
class CallEventOnKeyPress final : public Component {
public:
    std::vector<EventPack> events;

    void Describe(Fields& fields) override;

protected:
    void Update() override;
};

/// Switches its object off after so many game seconds of being enabled.
class DisableAfterTime final : public Component {
public:
    float waitTime = 0;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { elapsed = 0; }
    void Update() override;

private:
    float elapsed = 0;
};

/// Raises an event each time it is enabled and each time it is disabled.
class DoOnEnableDisable final : public Component {
public:
    Event actionOnEnable;
    Event actionOnDisable;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { actionOnEnable.Invoke(); }
    void OnDisable() override { actionOnDisable.Invoke(); }
};
