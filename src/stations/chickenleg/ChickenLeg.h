#pragma once

#include "stations/cues/CueFX.h"

class ParticleEffect;

/// The chicken fryer's smoke, burning smoke and bubbling oil; its content says what each does when.
class ChickenLegCookingToolFX final : public CueFX {
public:
    Ref<ParticleEffect> burnSmoke;
    Ref<ParticleEffect> cookingSmoke;
    Ref<ParticleEffect> chickenCookingBubbles;

    void AutoAssign();

    void Describe(Fields& fields) override;
};
