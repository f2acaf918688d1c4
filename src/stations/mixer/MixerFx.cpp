#include "stations/mixer/MixerFx.h"

#include "engine/content/Fields.h"
#include "framework/motion/RandomMotion.h"

void MixerFx::Describe(Fields& fields) { REQUIRED_FIELDS(shakeAnimation, burnSmoke); }

void MixerFx::OnCookingStart(float cookTime, Eatable& foodItem) {
    CookingToolFX::OnCookingStart(cookTime, foodItem);
    Enable(shakeAnimation);
}

void MixerFx::OnCooked(float) { Disable(shakeAnimation); }

void MixerFx::OnBurnt() { Play(burnSmoke); }

void MixerFx::OnThrowInDustbinFx() { Stop(burnSmoke); }
