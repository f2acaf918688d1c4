/*
 * Asks each listed object, when this component starts, to outlive scene switches; the list must
 * hold no empty entry.
 */
#include "framework/scenes/DontDestroyHandler.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(DontDestroyHandler);

void DontDestroyHandler::Describe(Fields& fields) { REQUIRED_FIELDS(notToDestroyObjects); }

void DontDestroyHandler::Start() {
    for (const Ref<SceneObject>& survivor : notToDestroyObjects) survivor->KeepAcrossScenes();
}
