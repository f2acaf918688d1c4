/*
 * Loads shared curves, which other components reach through the static instance.
 */
#include "framework/views/AnimationManager.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(AnimationManager);

void AnimationManager::Describe(Fields& fields) { FIELDS(curveObjectScale, curvePopUpShow); }
