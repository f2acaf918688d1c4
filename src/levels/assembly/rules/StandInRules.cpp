// What stands in for a closed station keeps to the kitchen, below the counter's top edge.
#include "engine/draw/SpriteRenderer.h"
#include "levels/assembly/StandIn.h"
#include "levels/assembly/rules/CheckedKitchen.h"

namespace {

/// The counter's top edge, where the street begins.
constexpr float COUNTER_TOP = 0;
/// Half a pixel, so that a picture may touch it.
constexpr float TOLERANCE = 0.5f / PIXELS_PER_UNIT;

void CheckStandIns(ContentCheck& check) {
    for (const CheckedKitchen& kitchen : CheckedKitchen::AllIn(check)) {
        for (const Ref<StandIn>& standIn : kitchen.All<StandIn>()) {
            for (const Ref<SpriteRenderer>& prop : standIn->Object().GetComponentsInChildren<SpriteRenderer>()) {
                const std::optional<Rect> extent = prop->Extent();
                if (!extent) continue;
                const float top = prop->Object().LocalToWorld()(*extent).max.y;
                if (top > COUNTER_TOP + TOLERANCE) {
                    kitchen.Report(*prop, "its picture reaches {:.0f} pixels above the counter's top edge",
                                   (top - COUNTER_TOP) * PIXELS_PER_UNIT);
                }
            }
        }
    }
}

}  // namespace

REGISTER_CONTENT_RULE(CheckStandIns);
