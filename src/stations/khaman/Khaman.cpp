#include "stations/khaman/Khaman.h"

#include "engine/draw/SpriteRenderer.h"
#include "stations/standard/AssignChild.h"

REGISTER_COMPONENTS(Khaman, KhamanBatterContainer, KhamanOven, KhamanServingPlate, KhamanCookingToolFx);

void KhamanCookingToolFx::SetReferences() {
    AssignChild(*this, "Particle System - Oven Open Smoke", ovenOpenSmoke);
    AssignChild(*this, "Particle System - Oven Open Burnt Smoke", ovenOpenBurntSmoke);
    AssignChild(*this, "Particle System - Khaman Cooking Smoke", ovenInnerSmoke);
    AssignChild(*this, "Door - Image", ovenDoorSpriteRenderer);
    if (const Ref<SceneObject> glow = Object().Find("Oven - Red Ligth Effect")) redLightEffect = glow;
}
