#pragma once

#include "stations/mixer/MixerFx.h"

class ItemAnimation;
class SpriteRenderer;

/// The shake in the blender's jar. These pictures stand in for the dish, which is hidden until it leaves; its content
/// says what each does when.
class MilkShakeMakerFx final : public MixerFx {
public:
    Ref<SceneObject> juiceMixAnimationObject;
    Ref<SpriteRenderer> stillJuiceSprite;
    Ref<ItemAnimation> itemAnimation;
    Color normalColor;
    Color burntColor;

    void PlaySqueezeAnimation() override;

    void Describe(Fields& fields) override;
};
