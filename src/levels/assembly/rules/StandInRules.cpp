// What stands in for a closed station keeps to the kitchen: it stands on the worktop and stays below the ledge that
// customers lean on, so that nothing pokes up over the counter's front.
#include "engine/draw/SpriteRenderer.h"
#include "levels/assembly/StandIn.h"
#include "levels/assembly/rules/CheckedKitchen.h"

namespace {

/// Halfway down the ledge, whose top runs 72 pixels down from the counter's top edge where the street begins. Something
/// that stands just behind the ledge's lip may hide its near half, but no more.
constexpr float LEDGE_MIDDLE = -0.36f;
/// Half a pixel, so that a picture may touch it.
constexpr float TOLERANCE = 0.5f / PIXELS_PER_UNIT;

void CheckStandIns(ContentCheck& check) {
    for (const CheckedKitchen& kitchen : CheckedKitchen::AllIn(check)) {
        for (const Ref<StandIn>& standIn : kitchen.All<StandIn>()) {
            for (const Ref<SpriteRenderer>& prop : standIn->Object().GetComponentsInChildren<SpriteRenderer>()) {
                const std::optional<Rect> extent = prop->Extent();
                if (!extent) continue;
                const float top = prop->Object().LocalToWorld()(*extent).max.y;
                if (top > LEDGE_MIDDLE + TOLERANCE) {
                    kitchen.Report(*prop, "its picture reaches {:.0f} pixels over the middle of the counter's ledge",
                                   (top - LEDGE_MIDDLE) * PIXELS_PER_UNIT);
                }
            }
        }
    }
}

}  // namespace

REGISTER_CONTENT_RULE(CheckStandIns);
