#include "stations/icecream/IceCream.h"

#include "framework/sound/SoundManager.h"

REGISTER_COMPONENTS(IceCreamMaker, IceCreamePlate);
// A swirl in a cone. It has no plate of its own.
REGISTER_COMPONENTS_AS(FoodItem, IceCream);
REGISTER_COMPONENTS_AS(RawFoodContainer, RawCreamContainer);

void IceCreamMaker::StartCooking(Eatable& item) {
    SoundManager::Instance->PlayMixerLoopTwo();
    Cook(item);
}

void IceCreamePlate::ServeOnPlate(FoodItem& item, std::function<void()> action) {
    MixerServingPlate::ServeOnPlate(item, std::move(action));
    item.PlaySqueezeAnimation();
}
