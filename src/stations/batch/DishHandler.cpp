/*
 * Works a row of dishes as one: a tap goes to the first ready dish, and LoadDishes gives each dish
 * that needs it a fresh food from the pool. A table filled by AddRow holds, for a handler's class
 * name, the field name of its list and the class of its dishes. Describe and Validate look
 * themselves up there, and a class without a row is skipped.
 */
#include "stations/batch/DishHandler.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/content/Fields.h"
#include "engine/scene/Templates.h"
#include "play/kitchen/FoodItem.h"
#include "stations/batch/BatchDish.h"

namespace {

// Views own no text, so the names given to AddRow must outlive the table.
struct Row {
    std::string_view list;
    std::string_view dish;
};

std::map<std::string_view, Row>& Rows() {
    // Built on first use, so AddRow also works while other files' statics are being initialized.
    static std::map<std::string_view, Row> rows;
    return rows;
}

}  // namespace

Ref<FoodItem> FreshFood(Ref<Eatable> item, int itemCost) {
    const Ref<FoodItem> food = Pool::Spawn(item.As<FoodItem>());
    // Resets before setting the price, so that the reset cannot undo it.
    food->Reset();
    food->dishCost = itemCost;
    return food;
}

void DishHandler::OnClicked() {
    const DishRow dishes = Dishes();
    const auto ready = std::ranges::find_if(dishes, [](const auto& dish) { return dish->IsReady(); });
    // One tap reaches one dish at most, and does nothing when none is ready.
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

void DishHandler::AddRow(std::string_view name, std::string_view list, std::string_view dish) {
    // `emplace` keeps the first row if a name is added twice.
    Rows().emplace(name, Row{list, dish});
}

void DishHandler::Describe(Fields& fields) {
    if (const auto row = Rows().find(ClassName()); row != Rows().end())
        fields.Add(row->second.list, dishes, Fields::Need::REQUIRED);
}

void DishHandler::Validate() {
    const auto row = Rows().find(ClassName());
    if (row == Rows().end()) return;
    for (size_t i = 0; i < dishes.size(); ++i) {
        // Names are compared exactly, so a dish of a derived class with another name is refused.
        if (dishes[i]->ClassName() != row->second.dish) {
            throw ContentError(fmt::format("{}: entry {}: a {}, not a {}", row->second.list, i, dishes[i]->ClassName(),
                                           row->second.dish));
        }
    }
}
