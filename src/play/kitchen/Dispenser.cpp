/*
 * Describes a dispenser's settings and writes the item's price onto its template.
 */
#include "play/kitchen/Dispenser.h"

#include "engine/content/Fields.h"
#include "play/kitchen/Eatable.h"

void Dispenser::Describe(Fields& fields) {
    FIELDS(cookTime);
    REQUIRED_FIELDS(eatableTemplate, timerPosition);
}

void Dispenser::SetFoodItemCost(int itemCost) { eatableTemplate->itemCost = itemCost; }
