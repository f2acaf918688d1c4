/*
 * Switches a shop item between covered, opening and open by driving three parts: the item's scale
 * animation, the dish's colour animation and the lid's animator. `UpgradeItem::LoadItem` chooses
 * among `SetForLocked`, `SetForUnlocked` and `AnimateUnlock` each time it runs. `isOpen` links
 * them: it is set as soon as the opening starts, so a reload halfway through reaches
 * `SetForUnlocked`, which then leaves the running animation alone.
 */
#include "economy/upgrades/shop/UnlockItem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "framework/helpers/WrenfoldHelper.h"
#include "framework/motion/AnimateScaleWithCurve.h"
#include "framework/sound/SoundManager.h"
#include "framework/tint/ColorLerpWithCurve.h"

REGISTER_COMPONENTS(UnlockItem);

namespace {

constexpr int REVEAL_PROFILE = 0;
constexpr int UPGRADE_PROFILE = 1;

PerRun<long> lastRevealFrame;

/// A new restaurant reveals many items at once, and as many copies of one sound would blare.
void PlayRevealSound() {
    // `std::exchange` stores the current frame and returns the one before it, so three items
    // opening in frame 500 make one sound.
    if (std::exchange(*lastRevealFrame, Time::Frame()) != Time::Frame()) SoundManager::Instance->PlayShopUnlockSFX();
}

Ref<ParticleEffect> EffectNamed(const SceneObject& root, std::string_view name) {
    const Ref<SceneObject> found = root.Search(name);
    return found ? found->GetComponent<ParticleEffect>() : nullptr;
}

}  // namespace

void UnlockItem::Describe(Fields& fields) {
    REQUIRED_FIELDS(item, dish, cloche, smokeParticleSystem, upgradeParticleSystem);
    FIELDS(clocheOpenTime);
}

void UnlockItem::ShowCover(bool isShown) {
    dish->SetEnabled(false);
    dish->Object().SetActive(isShown);
    cloche->SetEnabled(false);
    cloche->Object().SetActive(isShown);
}

void UnlockItem::SetForLocked() {
    isOpen = false;
    item->Stop();
    item->Object().SetActive(false);
    ShowCover(true);
}

void UnlockItem::SetForUnlocked() {
    if (!isOpen) Uncover();
}

void UnlockItem::Uncover() {
    isOpen = true;
    // Drops the `PopOut` that `AnimateUnlock` may still have waiting. Without this, an upgrade
    // bought one second into a wait of 2.3 would be overrun by the reveal 1.3 seconds later.
    StopAllRoutines();
    item->Stop();
    item->Object().SetActive(true);
    item->Object().SetLocalScale(1);
    ShowCover(false);
}

void UnlockItem::AnimateUnlock() {
    isOpen = true;
    PlayRevealSound();
    ShowCover(true);
    // Has to follow `ShowCover`, which has just disabled the lid's animator.
    cloche->SetEnabled(true);
    cloche->Play("Cloche Unlock Animation");
    smokeParticleSystem->Object().SetActive(true);
    item->Object().SetActive(true);
    // Active but at scale zero, the item stays unseen until `PopOut` animates it.
    item->Object().SetLocalScale(0);
    StartRoutine(WrenfoldHelper::WaitForSomeTime(clocheOpenTime, [this] { PopOut(); }));
}

void UnlockItem::PopOut() {
    item->SetProfile(REVEAL_PROFILE);
    item->Animate();
    dish->onDisableColorPosition = 1;
    dish->Animate();
}

void UnlockItem::PlayUpgradeEffect() {
    Uncover();  // A quick player buys before the lid is off.
    item->SetProfile(UPGRADE_PROFILE);
    item->Animate();
    upgradeParticleSystem->Play();
}

void UnlockItem::ResetItems() {
    smokeParticleSystem->Object().SetActive(false);
    item->Object().SetLocalScale(0);
    dish->onDisableColorPosition = 0;
    dish->SetEnabled(false);
}

void UnlockItem::AutoAssignItems() {
    item = Object().GetComponentInChildren<AnimateScaleWithCurve>();
    dish = Object().GetComponentInChildren<ColorLerpWithCurve>();
    cloche = Object().GetComponentInChildren<Animator>();
    if (!item) Log::Warning("Assign Scale Script To Item Object");
    if (!dish) Log::Warning("Assign Color Script To Dish Object");
    if (!cloche) Log::Warning("Assign Animator To Cloche Object");
}

// Both effects have the same component type, so they are told apart by the names of their objects.
// A name that isn't found leaves its field null without the warning that `AutoAssignItems` would
// log.
void UnlockItem::AutoAssignUpgradeParticles() {
    upgradeParticleSystem = EffectNamed(Object(), "Particle System - Upgrade Effect");
    smokeParticleSystem = EffectNamed(Object(), "Particle System - Smoke");
}
