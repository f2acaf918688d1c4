#pragma once

#include <array>

#include "engine/scene/Component.h"

class ParticleEffect;

/// Draws the particles of a world-space effect to a target, where they vanish: coins that fly to their counter.
class ParticleMoveAnimation final : public Component {
public:
    static constexpr size_t MOST_PARTICLES = 50;

    /// Followed when it is set; otherwise `target` is the place.
    Ref<SceneObject> targetPos;
    Vec2 target{0};
    Vec2 targetPosOffset{0};
    /// The effect on its own object unless set.
    Ref<ParticleEffect> myParticleSystem;
    /// World units a real second.
    float minParticleMoveSpeed = 0;
    float maxParticleMoveSpeed = 0;

    void SetVectorFromTransform();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::array<float, MOST_PARTICLES> particleMoveSpeed{};
};
