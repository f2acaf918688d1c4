// The rules for what a shift orders. They are applied where its restaurant's menu is, which may be in a package.

#include <fmt/format.h>

#include "economy/upgrades/UpgradeData.h"
#include "engine/content/Resources.h"
#include "levels/data/Recipe.h"
#include "levels/rules/CheckedShift.h"
#include "play/kitchen/FoodData.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/Ingredient.h"

namespace {

constexpr size_t MOST_DISHES = 3;

bool IsOnMenu(const OrderItem& item, const FoodData& menu) {
    if (item.foodID < 0 || item.foodID >= std::ssize(menu.foodItems)) return false;
    return item.reciepeIndex >= 0 && item.reciepeIndex < std::ssize(menu.foodItems[item.foodID]->recipes);
}

void CheckOpen(const CheckedShift& shift, const std::string& entry, const Eatable& item) {
    const int opensAt = item.upgradeData ? item.upgradeData->opensAtLevel : 1;
    shift.Require(opensAt <= shift.number.level,
                  fmt::format("{}: {} opens at level {}", entry, item.ClassName(), opensAt));
    shift.Require(!IsTaughtLater(item.ClassName(), shift.number),
                  fmt::format("{}: the next shift teaches {}", entry, item.ClassName()));
}

void CheckOrder(const CheckedShift& shift, size_t index, const FoodData& menu) {
    const Order& order = shift.config.orders[index];
    const std::string entry = fmt::format("orders[{}]", index);
    shift.Require(!order.orderItems.empty() && order.orderItems.size() <= MOST_DISHES,
                  entry + ": must hold one to three dishes");
    for (const OrderItem& item : order.orderItems) {
        const bool isOnMenu = IsOnMenu(item, menu);
        shift.Require(isOnMenu, fmt::format("{}: no food {} with a recipe {}", entry, item.foodID, item.reciepeIndex));
        if (!isOnMenu) return;
        const FoodItem& dish = *menu.foodItems[item.foodID];
        CheckOpen(shift, entry, dish);
        for (const auto& ingredient : dish.recipes[item.reciepeIndex]->ingredients) {
            CheckOpen(shift, entry, *ingredient);
        }
    }

    const TutorialShift* tutorial = FindTutorialShift(shift.number);
    if (!tutorial || index >= tutorial->openingOrders.size()) return;
    const std::string& served = tutorial->openingOrders[index];
    shift.Require(SpellOrder(order, menu) == served, fmt::format("{}: the tutorial serves {}", entry, served));
}

void CheckOrders(ContentCheck& check) {
    for (const CheckedShift& shift : CheckedShift::All(check)) {
        const std::string menuPath = FoodData::FOLDER + shift.restaurant.foodConfigName;
        if (HoldsOwn(check, menuPath)) CheckShiftOrders(shift, *check.resources.Load<FoodData>(menuPath));
    }
}

}  // namespace

void CheckShiftOrders(const CheckedShift& shift, const FoodData& menu) {
    for (size_t i = 0; i < shift.config.orders.size(); ++i) CheckOrder(shift, i, menu);
    if (const TutorialShift* tutorial = FindTutorialShift(shift.number)) {
        shift.Require(shift.config.orders.size() >= tutorial->openingOrders.size(),
                      "orders: fewer than the tutorial serves");
    }
}

REGISTER_CONTENT_RULE(CheckOrders);
