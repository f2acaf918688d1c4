#pragma once

#include "engine/content/EnumNames.h"

// clang-format off
enum class Key {
    NONE, ESCAPE, SPACE, ENTER, TAB, BACKSPACE, LEFT, RIGHT, UP, DOWN,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4,
};
ENUM_NAMES(Key,
    NONE, ESCAPE, SPACE, ENTER, TAB, BACKSPACE, LEFT, RIGHT, UP, DOWN,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4)
// clang-format on

constexpr int KEY_COUNT = static_cast<int>(Key::F4) + 1;

/// The key of that name, in either case; `NONE` when there is none.
Key KeyNamed(std::string_view name);
