/*
 * Lists the shifts that open with a tutorial and the orders each one serves, and spells orders in
 * the notation of that list. Dishes are joined by ", " and the ingredients of a recipe by "+", so
 * text from SpellOrder can be compared with an entry.
 */
#include "levels/rules/TutorialShifts.h"

#include <algorithm>

#include "levels/data/Recipe.h"
#include "play/customers/Order.h"
#include "play/kitchen/FoodData.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/Ingredient.h"

// Null means that the shift has no row. A row without orders, such as level 12, is still found, so
// callers must tell the two apart. The pointer leads into a static list and stays valid.
const TutorialShift* FindTutorialShift(ShiftNumber number) {
    static const std::vector<TutorialShift> SHIFTS = {
        {{0, 1, 1}, {"Puri", "ColaItem"}},
        {{0, 2, 1}, {"Puri, Puri"}},
        {{0, 3, 1}, {"Puri+SpicyWater"}},
        {{0, 5, 1}, {"Puri+Onion+SpicyWater"}},
        {{0, 6, 1}, {"Puri+SpicyWater", "Puri+Onion+SpicyWater, ColaItem"}},
        {{0, 6, 2}, {"Puri+Curd"}},
        {{0, 7, 2}, {"Puri+Curd+Pomogranate"}},
        {{0, 11, 1}, {"VadaPav+Vada"}},
        {{0, 12, 1}, {}},
        {{0, 13, 1}, {"PavBhaji+Bhaji"}},
        {{0, 20, 1}, {}},
        {{0, 22, 1}, {}},
        {{0, 28, 1}, {}},
        {{0, 31, 1}, {"Thepla", "Khaman", "Tea"}},
        {{0, 32, 1}, {}},
        {{0, 59, 1}, {}},
        {{0, 61, 1}, {"MilkShake", "IceCream"}},
        {{0, 68, 1}, {"CottonCandy"}},
        {{1, 1, 1}, {"Biriyani", "Beer"}},
        {{1, 31, 1}, {"Idli", "Coconut"}},
        {{1, 37, 1}, {"Dosa+MasalaAloo"}},
        {{1, 71, 1}, {"Fish", "Soup"}},
        {{2, 1, 1}, {"Burger+Patty", "GrapeJuice"}},
    };
    const auto found = std::ranges::find(SHIFTS, number, &TutorialShift::number);
    return found != SHIFTS.end() ? &*found : nullptr;
}

// Each topping is held back only in the shift just before its own: Curd on shift 1 of level 6,
// ahead of shift 2.
bool IsTaughtLater(std::string_view topping, ShiftNumber number) {
    return (number == ShiftNumber{0, 6, 1} && topping == "Curd") ||
           (number == ShiftNumber{0, 7, 1} && topping == "Pomogranate");
}

std::string SpellOrder(const Order& order, const FoodData& menu) {
    std::string text;
    for (const OrderItem& item : order.orderItems) {
        // Numbers that are not on the menu make at() throw, so they must be tested beforehand.
        const FoodItem& dish = *menu.foodItems.at(item.foodID);
        // The text is empty only before the first dish, so no separator leads the result.
        text += (text.empty() ? "" : ", ") + dish.ClassName();
        for (const auto& ingredient : dish.recipes.at(item.reciepeIndex)->ingredients) {
            text += "+" + ingredient->ClassName();
        }
    }
    return text;
}
