#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Routine.h"

/// Small sums, the clipboard, and waits that end in an action.
namespace Wrenfold::helpers::WrenfoldHelper {

/// Not clamped. The two `from` bounds must differ.
constexpr float Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
    return LerpUnclamped(toMin, toMax, (value - fromMin) / (fromMax - fromMin));
}

inline Vec2 VectorAddition(Vec2 vector, float amount) { return vector + amount; }
constexpr float FindPercentageValue(float total, float percentage) { return percentage / 100 * total; }
constexpr float FindPercentage(float total, float value) { return value / total * 100; }

std::string Clipboard();
void SetClipboard(const std::string& text);

/// Waits real seconds, so also while the game is paused. The action may be empty.
Routine WaitForSomeTime(float seconds, std::function<void()> action);
/// The same on game time.
Routine WaitForSomeNormalTime(float seconds, std::function<void()> action);

}  // namespace Wrenfold::helpers::WrenfoldHelper

namespace WrenfoldHelper = Wrenfold::helpers::WrenfoldHelper;
