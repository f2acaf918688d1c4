#pragma once

#include <optional>

#include "driver/players/Attention.h"

/// One thing to do with the pointer.
struct Move {
    SceneObject* control = nullptr;
    bool isDoubleTap = false;
};

/// The most pressing thing to do in the kitchen, if there is any.
std::optional<Move> NextMove(const KitchenWiring& kitchen, const Attention& attention, bool mayUseDustbin);
