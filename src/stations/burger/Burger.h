#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "stations/assembled/BreadContainer.h"
#include "stations/assembled/BreadPlate.h"
#include "stations/assembled/Bun.h"
#include "stations/assembled/Filling.h"
#include "stations/cues/CueFX.h"

class BurgerIngredientEffect;
class ParticleEffect;

/// A bun that is stacked on its plate: from its first ingredient on it is a base, with a top bun that rises by one step
/// for each ingredient. A cheese slice that comes first lies flat under the others and lifts nothing.
class Burger final : public Bun {
public:
    /// One picture for each upgrade level.
    std::vector<Sprite> plateCloseBurgerSprites;
    std::vector<Sprite> burgerBases;
    std::vector<Sprite> burgerTopParts;
    /// The top bun's height for each ingredient, in the burger's own units.
    float topBunYOffset = 0;
    Ref<BurgerIngredientEffect> burgerIngredientEffect;
    /// Where the top bun stands now.
    Vec2 pos{0};

    /// Also brings the top bun back to its base, so that a burger from the pool starts afresh.
    void Reset() override;
    void OnServedOnPlate() override { SetFoodSprite(plateCloseBurgerSprites.at(upgradeIndex)); }
    void OnIngredientAdded() override;

    void Describe(Fields& fields) override;

private:
    bool isCheeseIn = false;
};

/// The bounce of a burger that takes an ingredient, and the grow-in of the ingredient. Both run on game time.
class BurgerIngredientEffect final : public Component {
public:
    /// Stretched by the bounce.
    Ref<SceneObject> me;
    /// Moved by the bounce: the top bun.
    Ref<SceneObject> topBase;
    /// Seconds that each animation lasts.
    float speed = 0.25f;
    Vec2 starScale{1};
    Vec2 endScale{1};
    Vec2 startPosition{0};
    Vec2 endPosition{0};
    Curve xScaleCurve;
    Curve yScaleCurve;
    Curve topBaseMoveCurve;
    Curve ingredientScaleCurve;

    /// Starts the bounce again, with the top bun moving from `position`.
    void PlayAnimation(Vec2 position);
    void PlayIngredientAnimation(Ingredient& ingredient);

    void Describe(Fields& fields) override;

private:
    Routine ScaleBurger();
    Routine ScaleItem(Ref<Ingredient> ingredient);
    void EvaluateScale(float i);

    Vec2 scaleVector{1};
    RoutineHandle bounce;
};

/// A burger's plate. Every ingredient that the burger takes makes it bounce and grows in, instead of a squeeze.
class BurgerServingPlate final : public BreadPlate {
public:
    bool IsAddIngredient(Ingredient& item) override;
    void ServeOnPlate(FoodItem& item, std::function<void()> action = {}) override;

private:
    Ref<Burger> burger;
};

/// The patty fryer's flames, smoke and burning smoke; its content says what each does when.
class PattyFryerCookingToolFX final : public CueFX {
public:
    Ref<ParticleEffect> burnSmoke;
    Ref<ParticleEffect> cookingSmoke;
    Ref<ParticleEffect> sparks;

    /// The smoke and the sparks of a patty that cooks, or of one that waits, done, to be taken.
    void SetCookingEffect(bool status);
    void AutoAssign();

    void Describe(Fields& fields) override;

protected:
    void Act(Hook hook) override { SetCookingEffect(hook == Hook::COOKING_START || hook == Hook::COOKED); }
};
