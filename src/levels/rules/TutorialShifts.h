#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Names one shift. The region counts from 0, the level in it and the shift from 1.
struct ShiftNumber {
    int region;
    int level;
    int shift;

    bool operator==(const ShiftNumber&) const = default;
};

/// A shift that carries a tutorial, and the orders that the tutorial's script serves.
struct TutorialShift {
    ShiftNumber number;
    /// One text for each customer, as `SpellOrder` writes it.
    std::vector<std::string> openingOrders;
};

/// None for a shift without a tutorial.
const TutorialShift* FindTutorialShift(ShiftNumber number);
/// Whether this class of topping opens with the shift's level, but is taught by the next shift.
bool IsTaughtLater(std::string_view topping, ShiftNumber number);

class FoodData;
struct Order;

/// An order by class names, as in "Puri+Onion+SpicyWater, ColaItem". Its items must be on the menu.
std::string SpellOrder(const Order& order, const FoodData& menu);
