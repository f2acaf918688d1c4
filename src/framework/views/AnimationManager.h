#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

/// Holds the curve by which every cook timer grows and shrinks.
class AnimationManager final : public Component {
public:
    static inline Ref<AnimationManager> instance;

    Curve curveObjectScale;

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }
};
