/*
 * Makes the shake and the smoke required parts of every mixer's effects.
 */
#include "stations/mixer/MixerFx.h"

#include "engine/content/Fields.h"
#include "framework/motion/RandomMotion.h"

void MixerFx::Describe(Fields& fields) {
    CueFX::Describe(fields);
    REQUIRED_FIELDS(shakeAnimation, burnSmoke);
}
