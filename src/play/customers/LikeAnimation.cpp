/*
 * Each time the object is enabled, a routine scales and tints it along one shared curve for 1.2
 * seconds and then recycles it, so a reused icon starts again from nothing.
 */
#include "play/customers/LikeAnimation.h"

#include "engine/content/Fields.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENTS(LikeAnimation);

namespace {
constexpr float GROW_SECONDS = 1.2f;
}

void LikeAnimation::Describe(Fields& fields) {
    FIELDS(targetScale, targetColor, curve);
    REQUIRED_FIELDS(thisImage);
}

Routine LikeAnimation::Grow() {
    co_await Progress(GROW_SECONDS, [&](float t) {
        Object().SetLocalScale(Lerp(Vec2(0), targetScale, curve.Evaluate(t)));
        thisImage->color = Lerp(Color{}, targetColor, curve.Evaluate(t));
    });
    Pool::Recycle(Object());
}
