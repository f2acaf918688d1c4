#pragma once

#include "play/kitchen/ServingPlate.h"
#include "stations/cues/CueFX.h"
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

/// The fryer's two lamps, its bubbling oil and its smoke; its content says what each does when.
class PuriFryerCookingToolFX final : public CueFX {
public:
    Ref<SceneObject> objectGreenLight;
    Ref<SceneObject> objectRedLight;
    Ref<ParticleEffect> effectFryingBubble;
    Ref<ParticleEffect> effectFryingSmoke;
    Ref<ParticleEffect> effectBurnSomke;

    void Describe(Fields& fields) override;
};
