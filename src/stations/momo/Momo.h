#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "framework/tap/DoubleTap.h"
#include "stations/batch/BatchDish.h"
#include "stations/batch/BatchDispenser.h"
#include "stations/toppings/ToppingContainer.h"

class Animator;
class Ingredient;
class ParticleEffect;
class SpriteRenderer;

/// A momo on its own plate beside the steamer. A tap serves it; a second tap soon after throws it away, unless the
/// dish keeps what it holds.
class MomoDish final : public BatchDish {
public:
    bool isThrowable = true;

    void LoadDish(FoodItem& food) override;
    void ServeOnKebabDish(FoodItem& food);
    void OnClicked() override;
    /// Whether the ingredient was refused: the dish is empty or its momo does not take it.
    bool IsAddIngredient(Ingredient& item);
    void ResetTool();
    bool isDoubleClicked() { return doubleTap.Tap(); }
    void ThrowInToDustbin();
    void ServePlateToCustomer();
    void OnServedToCustomer() { ResetTool(); }

    void Describe(Fields& fields) override;

private:
    DoubleTap doubleTap;
};

/// Steams a momo for every empty dish when it is tapped, under a lid that opens and closes, and passes sauce on to
/// its dishes. Its baskets show momos and steam only while it steams and while its momos wait in the dishes.
class MomoSteamer final : public TapStartedDispenser {
public:
    std::vector<Ref<MomoDish>> momoDish;
    /// The momos that show in the steamer, as the player's momos are upgraded.
    Ref<SpriteRenderer> machineMomos;
    /// The groups of momos beside them, which show the same picture.
    std::vector<Ref<SpriteRenderer>> sideMomos;
    std::vector<Sprite> momoUpgradeSprites;
    /// What all the groups show while a batch steams, since the lid leaves the bottoms of the momos in sight.
    Sprite rawMomos;
    /// Has the clips "Momo Steamer Animation In" and "Momo Steamer Animation Out".
    Ref<Animator> capAnimation;
    Ref<ParticleEffect> normalSmoke;
    Ref<ParticleEffect> cookedSmoke;

    DishRow Dishes() const override { return {momoDish.begin(), momoDish.end()}; }
    /// Offers the ingredient to the dishes in order, and says whether one took it.
    bool AddIngredient(Ingredient& item);

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void Update() override;
    void StartEffects() override;
    void StopEffects() override;
    void Dress(FoodItem& food) const override;

private:
    void ShowMomos(const Sprite& momos);
    /// Empty baskets, without steam.
    void ShowEmpty();

    /// The picture of the player's momos, as the steamer started.
    Sprite steamedMomos;
};

/// Offers its sauce to the momos of a steamer, never to plates.
class SezwanSauceContainer final : public ToppingContainer {
public:
    Ref<MomoSteamer> momoSteamer;

    void HandleReferences() override;

protected:
    bool Offer(Ingredient& ingredient) override { return momoSteamer->AddIngredient(ingredient); }
};
