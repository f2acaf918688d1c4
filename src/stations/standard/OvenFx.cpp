/*
 * Moves the door picture with the cooking hooks, and lists the oven's lamps and smoke for its
 * content to drive.
 */
#include "stations/standard/OvenFx.h"

#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"

void DoorFx::Describe(Fields& fields) {
    CueFX::Describe(fields);
    REQUIRED_FIELDS(ovenDoorSpriteRenderer, doorOpenSprite, doorClosedSprite);
}

void DoorFx::SetDoorImage(Sprite sprite) { ovenDoorSpriteRenderer->sprite = std::move(sprite); }

// Cooking start shuts the door and every other hook opens it, except `COOKED`, which leaves it
// shut unless the subclass overrides `OpensWhenCooked`.
void DoorFx::Act(Hook hook) {
    if (hook == Hook::COOKING_START) {
        SetDoorImage(doorClosedSprite);
    } else if (hook != Hook::COOKED || OpensWhenCooked()) {
        SetDoorImage(doorOpenSprite);
    }
}

void OvenFx::Describe(Fields& fields) {
    DoorFx::Describe(fields);
    REQUIRED_FIELDS(objectGreenLight, objectRedLight, ovenOpenSmoke, ovenInnerSmoke, ovenOpenBurntSmoke,
                    redLightEffect);
}
