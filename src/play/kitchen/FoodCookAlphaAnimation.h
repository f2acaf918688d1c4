#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// Takes a sprite through a gradient while food cooks, so that a raw overlay fades from the cooked picture.
class FoodCookAlphaAnimation final : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Gradient colorToAnimate;

    void StartToAnimate(float time);

    void Describe(Fields& fields) override;
};
