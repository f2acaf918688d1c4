#include "stations/standard/OvenFx.h"

#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"

void OvenFx::Describe(Fields& fields) {
    CueFX::Describe(fields);
    REQUIRED_FIELDS(objectGreenLight, objectRedLight, ovenOpenSmoke, ovenInnerSmoke, ovenOpenBurntSmoke);
    REQUIRED_FIELDS(ovenDoorSpriteRenderer, redLightEffect, doorOpenSprite, doorClosedSprite);
}

void OvenFx::SetDoorImage(Sprite sprite) { ovenDoorSpriteRenderer->sprite = std::move(sprite); }
