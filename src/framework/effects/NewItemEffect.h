#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ParticleEffect;

/// Greets something new: trails circle in on it and end in a burst.
class NewItemEffect final : public Component {
public:
    std::vector<Ref<ParticleEffect>> circleTrails;
    /// Carries the trails, an `AnimateScaleWithCurve` and a `RotateWithCurve`.
    Ref<SceneObject> circleController;
    Ref<ParticleEffect> finalBlast;
    /// Seconds before the trails, and from then to the burst.
    float delay = 1;
    float waitTime = 1;

    void Play();
    void Play(Vec2 playPosition, bool inWordPosition);
    void Stop();

    void Describe(Fields& fields) override;

private:
    Routine Sequence();
    void SetCircling(bool on);
};
