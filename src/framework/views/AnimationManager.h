#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

/// Holds the curves that several components share.
class AnimationManager final : public Component {
public:
    static inline Ref<AnimationManager> instance;

    /// Every cook timer grows and shrinks by it.
    Curve curveObjectScale;
    Curve curvePopUpShow;

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }
};
