#pragma once

#include "stations/mixer/MixerFx.h"

class ItemAnimation;
class SpriteRenderer;

/// The shake in the blender's jar. These pictures stand in for the dish, which is hidden until it leaves.
class MilkShakeMakerFx final : public MixerFx {
public:
    Ref<SceneObject> juiceMixAnimationObject;
    Ref<SpriteRenderer> stillJuiceSprite;
    Ref<ItemAnimation> itemAnimation;
    Color normalColor;
    Color burntColor;

    void OnCookingStart(float cookTime, Eatable& foodItem) override;
    void OnCooked(float burnTime) override;
    void OnBurnt() override;
    void OnThrowInDustbinFx() override;
    void OnItemPlateServed() override;

    void PlaySqueezeAnimation();

    void Describe(Fields& fields) override;

private:
    void EmptyJar();
};
