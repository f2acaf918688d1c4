/*
 * Lists the parts that content must supply for the puri and its fryer's effects, each after its
 * base's own; the container, fryer and plate are standard classes registered under puri names.
 */
#include "stations/puri/Puri.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"

REGISTER_COMPONENTS(Puri, PuriFryerCookingToolFX);
REGISTER_COMPONENTS_AS(RawFoodContainer, PuriContainer);
REGISTER_COMPONENTS_AS(StandardCookingTool, PuriFryer);
REGISTER_COMPONENTS_AS(ServingPlate, PuriServingPlate);

void Puri::Describe(Fields& fields) {
    StandardDish::Describe(fields);
    REQUIRED_FIELDS(myAnimatior);
}

void PuriFryerCookingToolFX::Describe(Fields& fields) {
    CueFX::Describe(fields);
    REQUIRED_FIELDS(objectGreenLight, objectRedLight, effectFryingBubble, effectFryingSmoke, effectBurnSomke);
}
