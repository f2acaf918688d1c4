/*
 * Holds an order's dishes on a card, lays them on its buttons and adds up what they pay per
 * upgrade level. Adding or replacing a dish changes just the list; ArrangeOrderers or PlaceDishes
 * must follow to move the pictures and renew the prices. The card owns its dish copies and ends
 * them with DeSpawnSelf when they are replaced, removed or cleared.
 */
#include "editor/EditorOrder.h"

#include <fmt/format.h>

#include <algorithm>

#include "economy/upgrades/UpgradeData.h"
#include "editor/EditorFoodManager.h"
#include "editor/EditorOrderHandler.h"
#include "editor/EditorUI.h"
#include "editor/OrderUpdate.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/Ingredient.h"

REGISTER_COMPONENTS(EditorOrder, EditorOrderButton);

namespace {

// Missing data, data without prices and a level beyond the price list all count as 0, so a list of
// two prices adds nothing at the third level.
int CostAt(const UpgradeData* data, int level) {
    const auto* priced = dynamic_cast<const PricedUpgradeData*>(data);
    return priced && level < std::ssize(priced->itemCost) ? priced->itemCost[level] : 0;
}

}  // namespace

void EditorOrder::Describe(Fields& fields) { REQUIRED_FIELDS(orderNo, costTotalText, buttons); }

// On false the caller still owns the dish and has to end it or keep it.
bool EditorOrder::AddFoodItem(FoodItem& item) {
    if (std::ssize(foodItems) >= MOST_DISHES) return false;
    foodItems.emplace_back(&item);
    return true;
}

void EditorOrder::ReplaceFoodItem(int index, FoodItem& item) {
    foodItems.at(index)->DeSpawnSelf();
    foodItems[index] = &item;
}

void EditorOrder::ReMoveOrder(int index) {
    if (index < 0 || index >= std::ssize(foodItems)) return;
    EditorOrderHandler::instance->OnTotalItemsChanged(-1);
    foodItems[index]->DeSpawnSelf();
    foodItems.erase(foodItems.begin() + index);
    ArrangeOrderers();
}

// The lesser key is sorted first. Both sorts are stable, so dishes of equal priority stay ordered
// by their number of ingredients; swapping the calls would make that number the main key.
void EditorOrder::ArrangeOrderers() {
    SortByNoOfToppings();
    SortByFoodPriority();
    PlaceDishes();
}

void EditorOrder::PlaceDishes() {
    // The cost handlers add to these sums, so without the reset a second placing would count the
    // dishes twice.
    foodCosts = {};
    for (int i = 0; i < std::ssize(foodItems); ++i) {
        FoodItem& dish = *foodItems[i];
        EditorFoodManager::PlaceIn(dish, buttons.at(i)->Object());
        LoadFoodCosts(i, dish);
    }
    PrintTotalCost();
}

void EditorOrder::SortByNoOfToppings() {
    std::ranges::stable_sort(foodItems, {}, [](const Ref<FoodItem>& dish) { return dish->ingredients.size(); });
}

void EditorOrder::SortByFoodPriority() {
    std::ranges::stable_sort(foodItems, {}, [](const Ref<FoodItem>& dish) { return dish->foodPriority; });
}

void EditorOrder::LoadFoodCosts(int /*index*/, const FoodItem& item) {
    if (item.foodPriority == FoodPriority::MAIN_ITEM || item.foodPriority == FoodPriority::MAIN_ITEM_1) {
        HandleMainItemCost(item);
    } else {
        HandleSideDishAndDrinkCost(item);
    }
}

void EditorOrder::HandleMainItemCost(const FoodItem& item) {
    for (int level = 0; level < std::ssize(foodCosts); ++level)
        foodCosts[level] += CostAt(item.upgradeData.Get(), level);
    HandleIngredientTotal(item);
}

void EditorOrder::HandleSideDishAndDrinkCost(const FoodItem& item) {
    for (int level = 0; level < std::ssize(foodCosts); ++level)
        foodCosts[level] += CostAt(item.upgradeData.Get(), level);
}

// Runs for main items alone. One priced 10, 12, 15 with a single ingredient priced 2, 3, 4 comes
// to 12, 15, 19.
void EditorOrder::HandleIngredientTotal(const FoodItem& item) {
    for (const Ref<Ingredient>& ingredient : item.ingredients) {
        for (int level = 0; level < std::ssize(foodCosts); ++level) {
            foodCosts[level] += CostAt(ingredient->upgradeData.Get(), level);
        }
    }
}

void EditorOrder::PrintTotalCost() {
    costTotalText->text = fmt::format("{}-{}-{}", foodCosts[0], foodCosts[1], foodCosts[2]);
}

void EditorOrder::Clear() {
    for (const Ref<FoodItem>& dish : foodItems) dish->DeSpawnSelf();
    foodItems.clear();
}

void EditorOrderButton::Describe(Fields& fields) {
    REQUIRED_FIELDS(editorOrder);
    FIELDS(index);
    OPERATION(OnClicked);
}

void EditorOrderButton::OnClicked() { EditorUI::instance->orderUpdate->OpenUpdateOrder(*editorOrder, index); }
