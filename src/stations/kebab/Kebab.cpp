/*
 * Dresses the grill for a batch. The upgrade level, read once in Start, picks the tray and skewer
 * pictures; the grill's effect hooks then show the skewers with fire, smoke and glow, and hide
 * them again when the batch ends. The skewers are only scenery: the kebabs that get served are
 * loaded into the plates.
 */
#include "stations/kebab/Kebab.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "framework/motion/ItemAnimation.h"
#include "framework/profile/PlayerManager.h"
#include "framework/tint/ColorLerpWithCurve.h"
#include "play/kitchen/FoodCookAlphaAnimation.h"

REGISTER_COMPONENTS(KebabDish, KebabGrillFx, KebabGrill);
REGISTER_COMPONENTS_AS(FoodItem, Kebab);

namespace {
constexpr const char* KEBAB_ID = "kebab";
}

void KebabGrillFx::Describe(Fields& fields) {
    REQUIRED_FIELDS(rawKebabaContainer, kebabContainerSprite, cookedKebabSprite, rawKebabSprite, kebabs,
                    kebabAnimations, smoke, fire, cookingGlowEffect);
}

void KebabGrillFx::Validate() {
    // The cooking loops index both lists by the number of kebabs. Three kebabs with two overlays
    // are refused; with four overlays the last is left unused.
    if (kebabAnimations.size() < kebabs.size()) throw ContentError("kebabAnimations: fewer raw overlays than kebabs");
}

void KebabGrillFx::Start() {
    upgradeIndex = PlayerManager::instance->GetUpgradeIndex(KEBAB_ID);
    rawKebabaContainer->sprite = kebabContainerSprite.at(upgradeIndex);
}

void KebabGrillFx::StartCookingEffects(float time) {
    for (size_t i = 0; i < kebabs.size(); ++i) {
        // The cooked picture goes in at the start, under the raw overlay that animates over the
        // cook time.
        kebabs[i]->sprite = cookedKebabSprite.at(upgradeIndex);
        kebabAnimations[i]->GetComponent<SpriteRenderer>()->sprite = rawKebabSprite.at(upgradeIndex);
        kebabs[i]->Object().SetActive(true);
        kebabAnimations[i]->Object().SetActive(true);
        // The pulse is optional, unlike the overlay and its sprite renderer.
        if (const Ref<ItemAnimation> pulse = kebabs[i]->GetComponent<ItemAnimation>()) pulse->SetEnabled(true);
        kebabAnimations[i]->StartToAnimate(time);
    }
    smoke->Play();
    fire->Play();
    cookingGlowEffect->SetEnabled(true);
}

void KebabGrillFx::StopCookingEffects() {
    for (size_t i = 0; i < kebabs.size(); ++i) {
        kebabs[i]->Object().SetActive(false);
        kebabAnimations[i]->Object().SetActive(false);
    }
    smoke->Stop();
    fire->Stop();
    cookingGlowEffect->SetEnabled(false);
}

void KebabGrill::Describe(Fields& fields) {
    Dispenser::Describe(fields);
    REQUIRED_FIELDS(kebabDish, kebabGrillFx);
}

void KebabGrill::StartEffects() {
    BatchDispenser::StartEffects();
    kebabGrillFx->StartCookingEffects(cookTime);
}

void KebabGrill::StopEffects() {
    BatchDispenser::StopEffects();
    kebabGrillFx->StopCookingEffects();
}
