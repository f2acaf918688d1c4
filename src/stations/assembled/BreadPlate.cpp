/*
 * Gives the item its own plate and holds it there before telling it that it was served and
 * squeezing it.
 */
#include "stations/assembled/BreadPlate.h"

#include "play/kitchen/FoodItem.h"

namespace {
constexpr float DISH_SCALE_FACTOR = 1.05f;
}

void BreadPlate::ServeOnPlate(FoodItem& item, std::function<void()> action) {
    GiveOwnPlate(item);
    Hold(item, std::move(action), DISH_SCALE_FACTOR);
    item.OnServedOnPlate();
    item.PlaySqueezeAnimation();
}
