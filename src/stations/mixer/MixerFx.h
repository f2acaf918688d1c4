#pragma once

#include "stations/cues/CueFX.h"

class ObjectShake;

/// What the effects of all mixers share: the machine trembles while it runs, and smokes over a spoilt dish. The
/// mixers' content says so in cues, before each mixer's own.
class MixerFx : public CueFX {
public:
    Ref<ObjectShake> shakeAnimation;
    Ref<ParticleEffect> burnSmoke;

    void Describe(Fields& fields) override;
};
