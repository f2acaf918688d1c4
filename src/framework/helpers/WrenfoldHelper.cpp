/*
 * Passes clipboard calls on to the current device, and runs an action after a wait on real or on
 * game time.
 */
#include "framework/helpers/WrenfoldHelper.h"

#include "engine/outside/Device.h"
#include "engine/outside/Outside.h"

namespace Wrenfold::helpers::WrenfoldHelper {

std::string Clipboard() { return Outside::Get().device->Clipboard(); }

void SetClipboard(const std::string& text) { Outside::Get().device->SetClipboard(text); }

Routine WaitForSomeTime(float seconds, std::function<void()> action) {
    co_await RealSeconds(seconds);
    // Calling an empty std::function would throw.
    if (action) action();
}

Routine WaitForSomeNormalTime(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    if (action) action();
}

}  // namespace Wrenfold::helpers::WrenfoldHelper
