#pragma once

#include <optional>

#include "engine/input/InputEvent.h"

union SDL_Event;

/// What an event of SDL's means to the engine, if anything. Positions are in the window's points. SDL reports the
/// first finger of a touch as the left mouse button.
std::optional<InputEvent> TranslateInput(const SDL_Event& event);
