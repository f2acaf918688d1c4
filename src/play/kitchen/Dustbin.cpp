/*
 * Plays the first clip of its animator whenever `onFoodToDustbin` fires, which it listens for from
 * `OnEnable`. The animator needs at least one clip.
 */
#include "play/kitchen/Dustbin.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "framework/events/EventManager.h"

REGISTER_COMPONENTS(Dustbin);

void Dustbin::Describe(Fields& fields) { REQUIRED_FIELDS(myAnimation); }

void Dustbin::OnEnable() {
    Listen(EventManager::onFoodToDustbin, [this] { EventManager_OnFoodToDustbin(); });
}

void Dustbin::EventManager_OnFoodToDustbin() { myAnimation->Play(myAnimation->clips.at(0).name); }
