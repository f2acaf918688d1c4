/*
 * Gives the shake maker its own sound and its serving plate its own tap, leaving the rest to the
 * mixer and kitchen classes.
 */
#include "stations/milkshake/MilkShake.h"

#include "framework/sound/SoundManager.h"

REGISTER_COMPONENTS(MilkShakeMaker, MilkShakeServingPlate);
// A glass mug on a doily.
REGISTER_COMPONENTS_AS(FoodItem, MilkShake);
REGISTER_COMPONENTS_AS(RawFoodContainer, RawMilkContainer);

void MilkShakeMaker::StartCooking(Eatable& item) {
    SoundManager::Instance->PlayMixerLoopOne();
    // `Cook` leaves out the usual cooking sound, so only the mixer loop plays.
    Cook(item);
}

void MilkShakeServingPlate::ServeOnPlate(FoodItem& item, std::function<void()> action) {
    GiveOwnPlate(item);
    MixerServingPlate::ServeOnPlate(item, std::move(action));
}

void MilkShakeServingPlate::OnClicked() {
    if (!isEmpty) ThrowOrServe();
}
