#pragma once

#include "engine/content/EnumNames.h"

/// What a shift's target counts.
enum class LevelTarget { COINS, DISHES, LIKES };
ENUM_NAMES(LevelTarget, COINS, DISHES, LIKES)

/// What ends a shift: its last customer, or a countdown.
enum class MainConstraint { CUSTOMERS, TIME };
ENUM_NAMES(MainConstraint, CUSTOMERS, TIME)

/// A rule whose breaking fails the shift at once.
enum class SpecialConstraint { NO_CONSTRAINT, NO_BURN, NO_DUSTBIN, NO_CUSTOMER_LEFT };
ENUM_NAMES(SpecialConstraint, NO_CONSTRAINT, NO_BURN, NO_DUSTBIN, NO_CUSTOMER_LEFT)
