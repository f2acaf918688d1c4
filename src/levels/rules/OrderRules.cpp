// The rules for what a shift orders. They are applied where its restaurant's menu is, which may be in a package.

#include <fmt/format.h>

#include <set>

#include "economy/upgrades/UpgradeData.h"
#include "engine/content/EnumNames.h"
#include "engine/content/Resources.h"
#include "levels/data/Recipe.h"
#include "levels/rules/CheckedShift.h"
#include "play/kitchen/FoodData.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/Ingredient.h"

namespace {

// The message in CheckOrder spells this number out in words, so the two must change together.
constexpr size_t MOST_DISHES = 3;

bool IsOnMenu(const OrderItem& item, const FoodData& menu) {
    // The food is tested before the recipe, because the next line uses foodID to reach the dish.
    // Negative numbers are refused for both.
    if (item.foodID < 0 || item.foodID >= std::ssize(menu.foodItems)) return false;
    return item.reciepeIndex >= 0 && item.reciepeIndex < std::ssize(menu.foodItems[item.foodID]->recipes);
}

void CheckOrder(const CheckedShift& shift, size_t index, const FoodData& menu) {
    const Order& order = shift.config.orders[index];
    const std::string entry = fmt::format("orders[{}]", index);
    shift.Require(!order.orderItems.empty() && order.orderItems.size() <= MOST_DISHES,
                  entry + ": must hold one to three dishes");
    for (const OrderItem& item : order.orderItems) {
        const bool isOnMenu = IsOnMenu(item, menu);
        shift.Require(isOnMenu, fmt::format("{}: no food {} with a recipe {}", entry, item.foodID, item.reciepeIndex));
        // Ends the check of the whole order, not just of this dish: the lookups below and
        // SpellOrder need numbers that are on the menu.
        if (!isOnMenu) return;
        const FoodItem& dish = *menu.foodItems[item.foodID];
        for (const std::string& reason :
             WhyNotOrdered(OccasionsOf(shift.check), dish, item.reciepeIndex, shift.number)) {
            // WhyNotOrdered returns nothing but objections, so each one is reported
            // unconditionally.
            shift.Require(false, fmt::format("{}: {}", entry, reason));
        }
    }

    const TutorialOccasion* tutorial = OccasionAt(OccasionsOf(shift.check), shift.number);
    // Only the orders that the lesson lists are bound: with two opening orders, orders[0] and
    // orders[1] must match, and orders[2] is free.
    if (!tutorial || index >= tutorial->openingOrders.size()) return;
    const std::string& served = tutorial->openingOrders[index];
    // The comparison is of text, so the sequence counts: "Puri, ColaItem" does not match
    // "ColaItem, Puri".
    shift.Require(SpellOrder(order, menu) == served, fmt::format("{}: the tutorial serves {}", entry, served));
}

/// A lesson's row names dishes that the shift's menu has, and the shift orders at least as many.
void CheckOpeningOrders(const CheckedShift& shift, const TutorialOccasion& lesson, const FoodData& menu) {
    // CheckOrder visits only orders that the shift has, so it would not notice a lesson that lists
    // more of them.
    shift.Require(shift.config.orders.size() >= lesson.openingOrders.size(), "orders: fewer than the tutorial serves");
    std::set<std::string> dishes;
    for (int food = 0; food < std::ssize(menu.foodItems); ++food) {
        for (int recipe = 0; recipe < std::ssize(menu.foodItems[food]->recipes); ++recipe) {
            // Each recipe is spelled as an order of one dish, by the same function that spells
            // real orders, so names such as "Puri+SpicyWater" can be compared directly.
            dishes.insert(SpellOrder({{{food, recipe}}}, menu));
        }
    }
    for (size_t index = 0; index < lesson.openingOrders.size(); ++index) {
        std::string_view order = lesson.openingOrders[index];
        while (!order.empty()) {
            // The loop relies on TakeListedName to shorten the view as it takes each name; it ends
            // when nothing is left.
            const std::string dish(TakeListedName(order));
            if (dishes.contains(dish)) continue;
            ReportOccasion(shift.check, lesson, fmt::format("openingOrders[{}]", index),
                           fmt::format("the menu of {} has no \"{}\"", shift.restaurant.restaurantID, dish));
        }
    }
}

std::string MenuPath(const RestaurantConfig& restaurant) { return FoodData::FOLDER + restaurant.foodConfigName; }

/// Only where the menu is among the checked resources: a package is checked as it loads, and reads no other
/// restaurant's shifts.
void CheckOrders(ContentCheck& check) {
    // The menu is looked for before any of the restaurant's shift files is read, and the Load
    // below can then count on finding it.
    const auto holdsMenu = [&](const RestaurantConfig& restaurant) { return HoldsOwn(check, MenuPath(restaurant)); };
    for (const CheckedShift& shift : CheckedShift::All(check, holdsMenu)) {
        CheckShiftOrders(shift, *check.resources.Load<FoodData>(MenuPath(shift.restaurant)));
    }
}

/// What keeps the shift from ordering the dish or an ingredient.
void AddWhyNotOrdered(const std::vector<TutorialOccasion>& occasions, const Eatable& item, ShiftNumber number,
                      std::vector<std::string>& reasons) {
    // An item without upgrade data counts as open from level 1, so the level never keeps it out.
    const int opensAt = item.upgradeData ? item.upgradeData->opensAtLevel : 1;
    // An item that opens at level 6 is refused on level 5 and allowed on level 6. The test below
    // is independent, so one item can give two reasons.
    if (opensAt > number.level) reasons.push_back(fmt::format("{} opens at level {}", item.ClassName(), opensAt));
    if (IsTaughtLater(occasions, item.ClassName(), number)) {
        reasons.push_back(fmt::format("the next shift teaches {}", item.ClassName()));
    }
}

}  // namespace

// Reasons for the dish come first, then those for its ingredients in the recipe's sequence. The
// recipe must be one of the dish's own, since at() throws otherwise; CheckOrder makes sure of that
// with IsOnMenu.
std::vector<std::string> WhyNotOrdered(const std::vector<TutorialOccasion>& occasions, const FoodItem& dish, int recipe,
                                       ShiftNumber number) {
    std::vector<std::string> reasons;
    AddWhyNotOrdered(occasions, dish, number, reasons);
    for (const auto& ingredient : dish.recipes.at(recipe)->ingredients) {
        AddWhyNotOrdered(occasions, *ingredient, number, reasons);
    }
    return reasons;
}

void CheckShiftOrders(const CheckedShift& shift, const FoodData& menu) {
    for (size_t i = 0; i < shift.config.orders.size(); ++i) CheckOrder(shift, i, menu);
    // Runs once for each shift that a lesson opens, after its single orders, because it looks at
    // the lesson's whole list.
    if (const TutorialOccasion* tutorial = OccasionAt(OccasionsOf(shift.check), shift.number)) {
        CheckOpeningOrders(shift, *tutorial, menu);
    }
}

REGISTER_CONTENT_RULE(CheckOrders);
