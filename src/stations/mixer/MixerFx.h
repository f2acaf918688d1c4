#pragma once

#include "play/kitchen/CookingToolFX.h"

class ObjectShake;

/// What the effects of all mixers share: the machine trembles while it runs, and smokes over a spoilt dish.
class MixerFx : public CookingToolFX {
public:
    Ref<ObjectShake> shakeAnimation;
    Ref<ParticleEffect> burnSmoke;

    // An override calls these first.
    void OnCookingStart(float cookTime, Eatable& foodItem) override;
    void OnCooked(float burnTime) override;
    void OnBurnt() override;
    void OnThrowInDustbinFx() override;

    void Describe(Fields& fields) override;
};
