#pragma once

#include <string>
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

class FoodData;
struct Order;

/// An order by class names, as in "Puri+Onion+SpicyWater, ColaItem". Its items must be on the menu.
std::string SpellOrder(const Order& order, const FoodData& menu);
