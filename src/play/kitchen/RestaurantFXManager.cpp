#include "play/kitchen/RestaurantFXManager.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(RestaurantFXManager);

void RestaurantFXManager::Describe(Fields& fields) { FIELDS(curve); }

// Up to the size that the kitchen gives it, which need not be 1.
Routine RestaurantFXManager::Grow(Ref<SceneObject> item) {
    const Vec2 size = item->LocalScale();
    co_await Progress(1, [&](float t) { item->SetLocalScale(size * Clamp01(curve.Evaluate(t))); });
}
