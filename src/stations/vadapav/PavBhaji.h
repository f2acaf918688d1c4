#pragma once

#include "play/kitchen/FoodItem.h"
#include "stations/assembled/BreadContainer.h"
#include "stations/assembled/BreadPlate.h"
#include "stations/cues/CueFX.h"
#include "stations/vadapav/PavShopPan.h"

class FoodCookAlphaAnimation;

/// Buttered rolls beside a helping of curry. In the kitchen, the serving plate stands in for its own.
class PavBhaji final : public FoodItem {
public:
    void OnServedOnPlate() override { HideOwnPlate(); }
};

class Bhaji final : public Filling {
public:
    Ref<ItemAnimation> squeezeAnimation;
    /// The raw vegetables, which fade from over the cooked curry.
    Ref<FoodCookAlphaAnimation> foodCookAlphaAnimation;

    void Describe(Fields& fields) override;
};

/// The griddle's steam and smoke; its content says what each does when.
class BhajiCookingToolFX final : public CueFX {
public:
    Ref<ParticleEffect> effectFryingSmoke;
    Ref<ParticleEffect> effectBurnSomke;

    void AutoAssign();

    void Describe(Fields& fields) override;
};

/// A pan whose bhaji takes the pan's own scale before it goes in.
class BhajiCookingTool final : public PavShopPan {
protected:
    void Lay(Eatable& item) override { LayAtToolScale(item); }
};
