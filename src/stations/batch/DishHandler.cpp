#include "stations/batch/DishHandler.h"

#include <algorithm>

#include "engine/scene/Templates.h"
#include "play/kitchen/FoodItem.h"
#include "stations/batch/BatchDish.h"

Ref<FoodItem> FreshFood(Ref<Eatable> item, int itemCost) {
    const Ref<FoodItem> food = Pool::Spawn(item.As<FoodItem>());
    food->Reset();
    food->dishCost = itemCost;
    return food;
}

void DishHandler::OnClicked() {
    const DishRow dishes = Dishes();
    const auto ready = std::ranges::find_if(dishes, [](const auto& dish) { return dish->IsReady(); });
    if (ready != dishes.end()) (*ready)->OnClicked();
}

void DishHandler::LoadDishes(Ref<Eatable> item, int itemCost) {
    for (const Ref<BatchDish>& dish : Dishes()) {
        if (!dish->NeedsFood()) continue;
        const Ref<FoodItem> food = FreshFood(item, itemCost);
        food->SetOnCookedSprite();
        dish->LoadDish(*food);
    }
}

int DishHandler::GetNoEmptyDishes() const {
    return static_cast<int>(std::ranges::count_if(Dishes(), [](const auto& dish) { return dish->isEmpty; }));
}
