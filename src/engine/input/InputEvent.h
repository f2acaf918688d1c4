#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

/// Something the player did. Mouse and touch are one pointer.
struct InputEvent {
    enum class Kind { POINTER_DOWN, POINTER_MOVE, POINTER_UP, WHEEL, KEY_DOWN, KEY_UP, TEXT };

    Kind kind;
    /// In pixels from the screen's top left.
    Vec2 position{0};
    Key key = Key::NONE;
    /// Notches, positive away from the player.
    float wheel = 0;
    /// What was typed, in UTF-8, while a text field takes it.
    std::string text;
};
