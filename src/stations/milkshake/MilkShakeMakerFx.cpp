/*
 * Lists the pictures and colours that the blender's content must supply, after those shared by all
 * mixers, and squeezes by enabling an animation component that nothing here disables again.
 */
#include "stations/milkshake/MilkShakeMakerFx.h"

#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "framework/motion/ItemAnimation.h"

REGISTER_COMPONENTS(MilkShakeMakerFx);

void MilkShakeMakerFx::Describe(Fields& fields) {
    MixerFx::Describe(fields);
    REQUIRED_FIELDS(juiceMixAnimationObject, stillJuiceSprite, itemAnimation, normalColor, burntColor);
}

void MilkShakeMakerFx::PlaySqueezeAnimation() { itemAnimation->SetEnabled(true); }
