#include "stations/batch/DishHandler.h"

#include <algorithm>

#include "stations/batch/BatchDish.h"

void DishHandler::OnClicked() {
    const DishRow dishes = Dishes();
    const auto ready = std::ranges::find_if(dishes, [](const auto& dish) { return dish->IsReady(); });
    if (ready != dishes.end()) (*ready)->OnClicked();
}

int DishHandler::GetNoEmptyDishes() const {
    return static_cast<int>(std::ranges::count_if(Dishes(), [](const auto& dish) { return dish->isEmpty; }));
}
