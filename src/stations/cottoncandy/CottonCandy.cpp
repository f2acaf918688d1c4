/*
 * Makes cotton candy in batches: the maker's effect hooks show the floss and play its sound at the
 * start, then hide the floss and play the ready sound at the end. A tap on a stand serves its
 * candy directly.
 */
#include "stations/cottoncandy/CottonCandy.h"

#include "engine/content/Fields.h"
#include "framework/motion/ItemAnimation.h"
#include "framework/sound/SoundManager.h"

REGISTER_COMPONENTS(CottonCandyDish, CottonCandyMakerFx, CottonCandyMaker);
REGISTER_COMPONENTS_AS(FoodItem, CottonCandy);

// The base's OnClicked is not called, so nothing it adds to a tap happens here; a tap that cannot
// serve does nothing.
void CottonCandyDish::OnClicked() {
    if (CanServe()) OnServedSuccessfully();
}

void CottonCandyMakerFx::Describe(Fields& fields) { REQUIRED_FIELDS(cottonCandyEffect, itemAnimation); }

void CottonCandyMaker::Describe(Fields& fields) {
    BatchDispenser::Describe(fields);
    REQUIRED_FIELDS(cottonCandyDish, cottonCandyMakerFx);
}

void CottonCandyMaker::StartEffects() {
    BatchDispenser::StartEffects();
    SetSpinning(true);
    SoundManager::Instance->PlayCottonCandySound();
}

void CottonCandyMaker::StopEffects() {
    BatchDispenser::StopEffects();
    SetSpinning(false);
    SoundManager::Instance->PlayItemReady();
}

void CottonCandyMaker::SetSpinning(bool isSpinning) {
    cottonCandyMakerFx->cottonCandyEffect->SetActive(isSpinning);
    cottonCandyMakerFx->itemAnimation->SetEnabled(true);
}
