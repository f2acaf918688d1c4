#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "play/kitchen/CookingToolFX.h"
#include "play/kitchen/FoodItem.h"
#include "stations/batch/BatchDish.h"
#include "stations/batch/BatchDispenser.h"

class ColorLerpWithCurveSprite;
class FoodCookAlphaAnimation;
class ParticleEffect;
class SpriteRenderer;

/// A plate beside the grill that keeps one kebab until it is served.
class KebabDish final : public BatchDish {
public:
    void LoadDish(FoodItem& food) override { ServeOnKebabDish(food); }
    void ServeOnKebabDish(FoodItem& food) { BatchDish::LoadDish(food); }
};

/// The skewers that lie on the grill during a batch, raw turning to cooked, with its fire, smoke and glow. The
/// skewers and the tray beside the grill look as the player's grill is upgraded.
class KebabGrillFx final : public CookingToolFX {
public:
    Ref<SpriteRenderer> rawKebabaContainer;
    std::vector<Sprite> kebabContainerSprite;
    std::vector<Sprite> cookedKebabSprite;
    std::vector<Sprite> rawKebabSprite;
    std::vector<Ref<SpriteRenderer>> kebabs;
    /// One raw overlay for each of `kebabs`.
    std::vector<Ref<FoodCookAlphaAnimation>> kebabAnimations;
    Ref<ParticleEffect> smoke;
    Ref<ParticleEffect> fire;
    Ref<ColorLerpWithCurveSprite> cookingGlowEffect;

    void StartCookingEffects(float time);
    void StopCookingEffects();

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void Validate() override;

private:
    int upgradeIndex = 0;
};

/// Grills a kebab for every empty plate when it is tapped.
class KebabGrill final : public TapStartedDispenser {
public:
    std::vector<Ref<KebabDish>> kebabDish;
    Ref<KebabGrillFx> kebabGrillFx;

    DishRow Dishes() const override { return {kebabDish.begin(), kebabDish.end()}; }

    void Describe(Fields& fields) override;

protected:
    void StartEffects() override;
    void StopEffects() override;
};
