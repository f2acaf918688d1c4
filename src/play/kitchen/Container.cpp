/*
 * Gives its price to what it hands out: Initialize writes it to the template, and TakeDish puts it
 * on each spawned dish.
 */
#include "play/kitchen/Container.h"

#include "engine/content/Fields.h"
#include "engine/scene/Templates.h"
#include "play/kitchen/FoodItem.h"

void Container::Describe(Fields& fields) {
    RestaurantItem::Describe(fields);
    REQUIRED_FIELDS(eatableTemplate);
    FIELDS(cost);
}

void Container::Initialize() { eatableTemplate->itemCost = cost; }

Ref<FoodItem> Container::TakeDish() const {
    const Ref<FoodItem> dish = Pool::Spawn(eatableTemplate.As<FoodItem>());
    // A pooled dish may carry state from its last use.
    dish->Reset();
    dish->dishCost = cost;
    return dish;
}
