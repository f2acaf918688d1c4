#pragma once

#include "play/kitchen/CookingToolFX.h"
#include "stations/assembled/BreadContainer.h"
#include "stations/assembled/BreadPlate.h"
#include "stations/assembled/Bun.h"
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

    void Calm() override;

    void Describe(Fields& fields) override;
};

class VadaPavContainer final : public BreadContainer {};
class VadaPavPlate final : public BreadPlate {};
class VadaContainer final : public FillingContainer {};
class VadaCookingTool final : public PavShopPan {};

/// The oil, which simmers even while the pan is empty, and the smoke.
class VadaCookingToolFX final : public CookingFXFor<Vada> {
public:
    Ref<ParticleEffect> effectFryingBubble;
    Ref<ParticleEffect> effectFryingSmoke;
    Ref<ParticleEffect> effectBurnSomke;

    void OnCookingStart(float cookTime, Eatable& foodItem) override;
    void OnCooked(float burnTime) override;
    void OnBurnt() override;
    void OnThrowInDustbinFx() override { Rest(); }
    void OnIngredientAdded() override;
    void TogglePanBubbles(bool isFrying);
    void ResetScaleAndPos() { food()->Calm(); }
    void AutoAssign();

    void Describe(Fields& fields) override;

private:
    void Rest();
};
