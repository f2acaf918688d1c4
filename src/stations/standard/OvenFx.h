#pragma once

#include "play/kitchen/CookingToolFX.h"
#include "stations/standard/StandardDish.h"

/// A tool that cooks behind a door: two lamps, steam inside, a warning glow, and a puff when it opens.
class OvenFx : public CookingFXFor<StandardDish> {
public:
    Ref<SceneObject> objectGreenLight;
    Ref<SceneObject> objectRedLight;
    Ref<ParticleEffect> ovenOpenSmoke;
    Ref<ParticleEffect> ovenInnerSmoke;
    Ref<ParticleEffect> ovenOpenBurntSmoke;
    Ref<SpriteRenderer> ovenDoorSpriteRenderer;
    /// Glows while cooked food waits inside.
    Ref<SceneObject> redLightEffect;
    Sprite doorOpenSprite;
    Sprite doorClosedSprite;

    void OnCookingStart(float cookTime, Eatable& foodItem) override;
    void OnCooked(float burnTime) override;
    void OnBurnt() override;
    void OnThrowInDustbinFx() override;
    void OnItemPlateServed() override;
    void SetDoorImage(Sprite sprite);

    void Describe(Fields& fields) override;

private:
    void SwitchOvenOff();
};
