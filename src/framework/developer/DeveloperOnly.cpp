/*
 * Switches its object off whenever it is enabled outside developer mode.
 */
#include "framework/developer/DeveloperOnly.h"

#include "engine/outside/Outside.h"

REGISTER_COMPONENTS(DeveloperOnly);

void DeveloperOnly::OnEnable() {
    if (!Outside::Get().developer) Object().SetActive(false);
}
