#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "play/kitchen/FoodItem.h"
#include "stations/batch/BatchDish.h"
#include "stations/batch/BatchDispenser.h"

class GulabJamunMaker;
class ParticleEffect;

/// A bowl of gulab jamun. Serving it asks the maker for more; it does not pulse when tapped.
class GulabJamunDish final : public BatchDish {
public:
    Ref<GulabJamunMaker> gulabJamunMaker;

    void LoadDish(FoodItem& food) override { ServeOnGulabJamunDish(food); }
    void ServeOnGulabJamunDish(FoodItem& food) { TakeDishSize(food); }
    void OnClicked() override;

    void Describe(Fields& fields) override;

protected:
    void OnServedSuccessfully() override;
};

/// The jamun that fry in the pan while a batch runs, and the bubbles of the oil.
class GulabJamunCookingToolFX final : public Component {
public:
    Ref<SceneObject> fryingJamun;
    Sprite fryingJamunSprite;
    Ref<ParticleEffect> fryingBubbles;

    void SetJamun(bool status);
    void PlayBubbles(bool status);
    void PlayJamunSqueeze();

    void Describe(Fields& fields) override;
};

/// Fries a batch when the shift starts and after every serve. Tapping the pan does nothing.
class GulabJamunMaker final : public SelfStartingDispenser {
public:
    std::vector<Ref<GulabJamunDish>> gulabJamunDish;
    Ref<GulabJamunCookingToolFX> gulabJamunCookingToolFX;

    DishRow Dishes() const override { return {gulabJamunDish.begin(), gulabJamunDish.end()}; }
    /// Starts a batch, unless one is running.
    void OnClicked() { PrepareFood(); }

    void Describe(Fields& fields) override;

protected:
    void StartEffects() override;
    void StopEffects() override;
    void Dress(FoodItem& food) const override { food.SetOnCookedSprite(); }
};
