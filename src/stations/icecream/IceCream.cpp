#include "stations/icecream/IceCream.h"

#include "framework/sound/SoundManager.h"

REGISTER_COMPONENTS(IceCream, RawCreamContainer, IceCreamMaker, IceCreamePlate);

void IceCreamMaker::StartCooking(Eatable& item) {
    SoundManager::Instance->PlayMixerLoopTwo();
    Cook(item);
}

void IceCreamePlate::ServeOnPlate(FoodItem& item, std::function<void()> action) {
    MixerServingPlate::ServeOnPlate(item, std::move(action));
    item.PlaySqueezeAnimation();
}
