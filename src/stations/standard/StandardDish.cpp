#include "stations/standard/StandardDish.h"

#include "engine/content/Fields.h"
#include "framework/tint/ColorLerpWithMainParent.h"

void StandardDish::Describe(Fields& fields) {
    FoodItem::Describe(fields);
    REQUIRED_FIELDS(burnEffect);
}
