#pragma once

#include "play/kitchen/CookingToolFX.h"
#include "play/kitchen/ServingPlate.h"
#include "stations/standard/RawFoodContainer.h"
#include "stations/standard/StandardCookingTool.h"
#include "stations/standard/StandardDish.h"

class Animator;

/// Three fried shells, plain or under toppings.
class Puri final : public StandardDish {
public:
    /// Bobs the puri in the oil.
    Ref<Animator> myAnimatior;

    void Describe(Fields& fields) override;
};

class PuriContainer final : public RawFoodContainer {};
class PuriFryer final : public StandardCookingTool {};
class PuriServingPlate final : public ServingPlate {};

/// The fryer's two lamps, its bubbling oil and its smoke.
class PuriFryerCookingToolFX final : public CookingFXFor<Puri> {
public:
    Ref<SceneObject> objectGreenLight;
    Ref<SceneObject> objectRedLight;
    Ref<ParticleEffect> effectFryingBubble;
    Ref<ParticleEffect> effectFryingSmoke;
    Ref<ParticleEffect> effectBurnSomke;

    void OnCookingStart(float cookTime, Eatable& foodItem) override;
    void OnCooked(float burnTime) override;
    void OnBurnt() override;
    void OnThrowInDustbinFx() override;
    void OnItemPlateServed() override;

    void Describe(Fields& fields) override;

private:
    void SwitchFryerOff();
    void CalmPuri();
    void ResetScaleAndPos();
};
