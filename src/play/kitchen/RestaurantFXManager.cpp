#include "play/kitchen/RestaurantFXManager.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(RestaurantFXManager);

void RestaurantFXManager::Describe(Fields& fields) { FIELDS(curve); }

Routine RestaurantFXManager::Grow(Ref<SceneObject> item) {
    co_await Progress(1, [&](float t) { item->SetLocalScale(Clamp01(curve.Evaluate(t))); });
}
