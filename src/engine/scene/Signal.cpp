/*
 * Ties an action to one enabled spell of a component by comparing serials, which Stage raises at
 * each switch.
 */
#include "engine/scene/Signal.h"

#include "engine/scene/Scheduler.h"

EnabledSpell::EnabledSpell(Component& component) : component(&component), serial(component.spellSerial) {}

bool EnabledSpell::IsOver() const { return !component || component->spellSerial != serial; }

void EnabledSpell::Run(const std::function<void()>& action) const {
    if (!IsOver()) Scheduler::Guarded(*component, action);
}
