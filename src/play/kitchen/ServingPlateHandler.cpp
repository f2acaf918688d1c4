/*
 * Spreads dishes and ingredients over a row of plates, starting from the front of `servingPlates`.
 * A dish lands on the first empty plate, and an ingredient goes to the first dish that takes it.
 */
#include "play/kitchen/ServingPlateHandler.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/ServingPlate.h"

REGISTER_COMPONENTS(ServingPlateHandler);

void ServingPlateHandler::Describe(Fields& fields) { REQUIRED_FIELDS(servingPlates); }

bool ServingPlateHandler::IfFreeThenPlaceOnPlate(FoodItem& item, std::function<void()> onServedAction) {
    const auto free = std::ranges::find_if(servingPlates, [](const auto& plate) { return plate->IsEmpty(); });
    if (free == servingPlates.end()) return false;
    PlaceFoodOnPlate(item, **free, std::move(onServedAction));
    return true;
}

// Does not ask whether the plate is empty, as `IfFreeThenPlaceOnPlate` does, so a direct caller
// has to know.
void ServingPlateHandler::PlaceFoodOnPlate(FoodItem& foodItem, ServingPlate& plate,
                                           std::function<void()> onServedAction) {
    foodItem.SetOnPlateSprite();
    plate.ServeOnPlate(foodItem, std::move(onServedAction));
}

bool ServingPlateHandler::AddIngredient(Ingredient& item) {
    for (const Ref<ServingPlate>& plate : servingPlates) {
        // False means that the dish took it, so the search stops before another plate is offered
        // the same ingredient.
        if (!plate->IsAddIngredient(item)) return true;
    }
    return false;
}
