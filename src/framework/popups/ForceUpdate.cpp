/*
 * The button looks up the store page at each press, and an empty entry leaves the press without
 * effect.
 */
#include "framework/popups/ForceUpdate.h"

#include "engine/content/Fields.h"
#include "engine/outside/Device.h"
#include "engine/outside/Outside.h"

REGISTER_COMPONENTS(ForceUpdate);

void ForceUpdate::Describe(Fields& fields) { OPERATION(OnUpdateButton); }

void ForceUpdate::OnUpdateButton() {
    const std::string storePage = Outside::Get().Configured("storeLink");
    if (!storePage.empty()) Outside::Get().device->OpenLink(storePage);
}
