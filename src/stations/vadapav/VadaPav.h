#pragma once

#include "stations/assembled/BreadContainer.h"
#include "stations/assembled/BreadPlate.h"
#include "stations/assembled/Bun.h"
#include "stations/cues/CueFX.h"
#include "stations/vadapav/PavShopPan.h"

class Animator;

/// A soft roll that opens to take a fried potato ball.
class VadaPav final : public Bun {
public:
    /// One picture for each upgrade level.
    std::vector<Sprite> plateClosePavSprites;
    std::vector<Sprite> pavBases;
    std::vector<Sprite> pavTopParts;

    void OnServedOnPlate() override { SetFoodSprite(plateClosePavSprites.at(upgradeIndex)); }
    void OnIngredientAdded() override;

    void Describe(Fields& fields) override;
};

class Vada final : public Filling {
public:
    /// Bobs it in the oil.
    Ref<Animator> myAnimation;
    Ref<ItemAnimation> squeezeAnimation;

    void Describe(Fields& fields) override;
};

/// The oil, which simmers even while the pan is empty and bubbles hard around a vada until it leaves, and the smoke;
/// its content says what the rest does when.
class VadaCookingToolFX final : public CueFX {
public:
    Ref<ParticleEffect> effectFryingBubble;
    Ref<ParticleEffect> effectFryingSmoke;
    Ref<ParticleEffect> effectBurnSomke;

    void TogglePanBubbles(bool isFrying);
    void AutoAssign();

    void Describe(Fields& fields) override;

protected:
    void Act(Hook hook) override {
        TogglePanBubbles(hook == Hook::COOKING_START || hook == Hook::COOKED || hook == Hook::BURNT);
    }
};
