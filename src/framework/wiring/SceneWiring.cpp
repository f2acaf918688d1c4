/*
 * Turns key presses, elapsed time and changes of the enabled state into events or a switched-off
 * object.
 */
#include "framework/wiring/SceneWiring.h"

#include "engine/content/Fields.h"
#include "engine/input/Input.h"

REGISTER_COMPONENTS(CallEventOnKeyPress, DisableAfterTime, DoOnEnableDisable);

void EventPack::Describe(Fields& fields) {
    REQUIRED_FIELDS(eventToBeCalled, key);
    FIELDS(useHold);
}

void CallEventOnKeyPress::Describe(Fields& fields) { FIELDS(events); }

void CallEventOnKeyPress::Update() {
    // Packs are checked in list order, and two with the same key both fire.
    for (const EventPack& pack : events) {
        if (pack.useHold ? Input::KeyIsHeld(pack.key) : Input::KeyWentDown(pack.key)) pack.eventToBeCalled.Invoke();
    }
}

void DisableAfterTime::Describe(Fields& fields) { FIELDS(waitTime); }

void DisableAfterTime::Update() {
    // Starts from 0 at each enabling, so an object that is switched on again gets its full time.
    elapsed += Time::Delta();
    if (elapsed >= waitTime) Object().SetActive(false);
}

void DoOnEnableDisable::Describe(Fields& fields) { FIELDS(actionOnEnable, actionOnDisable); }
