#pragma once

#include "engine/scene/Component.h"

class AnimateScaleWithCurve;
class Animator;
class ColorLerpWithCurve;
class ParticleEffect;

/// The covered dish that hides an item of the shop until it opens, and the flourish of its upgrades.
class UnlockItem final : public Component {
public:
    Ref<AnimateScaleWithCurve> item;
    Ref<ColorLerpWithCurve> dish;
    Ref<Animator> cloche;
    /// Real seconds from the start of the lid's animation until the item appears.
    float clocheOpenTime = 2.3f;
    Ref<ParticleEffect> smokeParticleSystem;
    Ref<ParticleEffect> upgradeParticleSystem;

    void SetForLocked();
    /// Leaves an item that is open already as it is, so that reloading the shop cuts no animation short.
    void SetForUnlocked();
    void AnimateUnlock();
    void PlayUpgradeEffect();
    void ResetItems();

    /// Authoring aids, which take the parts from the objects below.
    void AutoAssignItems();
    void AutoAssignUpgradeParticles();

    void Describe(Fields& fields) override;

private:
    void ShowCover(bool isShown);
    void Uncover();
    void PopOut();

    bool isOpen = false;
};
