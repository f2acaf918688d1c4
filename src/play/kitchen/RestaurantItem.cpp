/*
 * `Partner` goes through `requiredLoader` to its `selectedItem`, so both must be set before it is
 * called.
 */
#include "play/kitchen/RestaurantItem.h"

#include "engine/content/Fields.h"
#include "levels/assembly/Loader.h"

void RestaurantItem::Describe(Fields& fields) { FIELDS(requiredLoader); }

SceneObject& RestaurantItem::Partner() const { return *requiredLoader->selectedItem; }
