/*
 * Keeps the frying vada and the bubbles in step with a batch. Starting and stopping each run the
 * base dispenser's own effects first, then pass through one shared switch, so the picture and the
 * bubbles change together and neither can be left out of one direction.
 */
#include "stations/meduvada/MeduVada.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "framework/motion/MoveWithCurveOptimized.h"

REGISTER_COMPONENTS(MeduVadaDish, MeduVadaFryer);
REGISTER_COMPONENTS_AS(FoodItem, MeduVada);
REGISTER_DISH_ROW(DishHandler, MeduVadaDishHandler, meduVadaDish, MeduVadaDish);

void MeduVadaFryer::Describe(Fields& fields) {
    BatchDispenser::Describe(fields);
    REQUIRED_FIELDS(meduVadaDishHandler, meduVada, bubbles);
}

void MeduVadaFryer::StartEffects() {
    BatchDispenser::StartEffects();
    ShowMeduVadaCooking(true);
}

void MeduVadaFryer::StopEffects() {
    BatchDispenser::StopEffects();
    ShowMeduVadaCooking(false);
}

void MeduVadaFryer::ShowMeduVadaCooking(bool status) {
    meduVada->Object().SetActive(status);
    if (status) {
        bubbles->Play();
    } else {
        bubbles->Stop();
    }
}
