/*
 * Scales an object up to its own size along a curve, in a routine that runs on this component,
 * which others reach through `instance` once it is awake.
 */
#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

/// Grows a newly opened kitchen item into view.
class RestaurantFXManager final : public Component {
public:
    static inline Ref<RestaurantFXManager> instance;

    Curve curve;

    void AnimateScale(SceneObject& item) { StartRoutine(Grow(&item)); }

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }

private:
    Routine Grow(Ref<SceneObject> item);
};
