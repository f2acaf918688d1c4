#pragma once

#include <string>

class LevelConfig;

/// The text of a shift's file in content/levels, as the drafter and the level editor write it, with a line for each
/// order. `totalOrders`, `totalItems` and `foodDensity` are written from the orders; the customers' patience and the
/// customers present at the start only when either is set.
std::string LevelFileText(const LevelConfig& config);
