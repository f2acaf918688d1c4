#pragma once

#include <optional>

#include "driver/shifts/Shopping.h"

class Driver;

/// The upgrade that the player of the running game would buy before a level of the current region, if any.
std::optional<Purchase> WishBefore(int level);
/// In the upgrade shop. Throws unless the item goes up a level, for exactly its price.
void Buy(Driver& game, const Purchase& purchase);
