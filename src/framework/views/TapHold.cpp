/*
 * Sets the canvas group's interactable flag, and adds a missing group for a hold but not for a
 * release.
 */
#include "framework/views/TapHold.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

void HoldTaps(SceneObject& object, bool held) {
    Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    if (!group && !held) return;
    if (!group) group = object.AddComponent<CanvasGroup>();
    group->interactable = !held;
}
