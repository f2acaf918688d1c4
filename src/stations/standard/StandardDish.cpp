/*
 * Adds the parts that cooked dishes need to those of `FoodItem`; a fading dish requires the burn
 * warning as well as its fade.
 */
#include "stations/standard/StandardDish.h"

#include "engine/content/Fields.h"
#include "framework/tint/ColorLerpWithMainParent.h"
#include "play/kitchen/FoodCookAlphaAnimation.h"

void StandardDish::Describe(Fields& fields) {
    FoodItem::Describe(fields);
    REQUIRED_FIELDS(burnEffect);
}

void FadingDish::Describe(Fields& fields) {
    StandardDish::Describe(fields);
    REQUIRED_FIELDS(foodCookAlphaAnimation);
}
