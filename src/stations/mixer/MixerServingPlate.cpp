/*
 * Sets the draw order of a mixed dish, then holds it at 1.05 times scale, 5% larger, handing the
 * caller's action on with it.
 */
#include "stations/mixer/MixerServingPlate.h"

#include "engine/content/Fields.h"
#include "play/kitchen/FoodItem.h"

namespace {
constexpr float DISH_SCALE_FACTOR = 1.05f;
}

void MixerServingPlate::Describe(Fields& fields) {
    ServingPlate::Describe(fields);
    REQUIRED_FIELDS(plateOrder);
}

void MixerServingPlate::ServeOnPlate(FoodItem& item, std::function<void()> action) {
    item.SetDrawOrder(plateOrder);
    Hold(item, std::move(action), DISH_SCALE_FACTOR);
}
