#pragma once

#include "stations/cues/CueFX.h"

class ObjectShake;

/// What the effects of all mixers share: the machine trembles while it runs, and smokes over a spoilt dish, as the
/// mixers' content says in cues before each mixer's own; and the machine squeezes at every moment but a throw.
class MixerFx : public CueFX {
public:
    Ref<ObjectShake> shakeAnimation;
    Ref<ParticleEffect> burnSmoke;

    virtual void PlaySqueezeAnimation() = 0;

    void Describe(Fields& fields) override;

protected:
    void Act(Hook hook) override {
        if (hook != Hook::THROWN_AWAY) PlaySqueezeAnimation();
    }
};
