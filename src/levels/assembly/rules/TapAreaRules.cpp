// A kitchen has to be playable with a thumb, whichever of its items the player has upgraded.
#include "engine/draw/Mask.h"
#include "engine/input/TapArea.h"
#include "levels/assembly/rules/CheckedKitchen.h"
#include "stations/batch/BatchDish.h"
#include "stations/batch/DishHandler.h"

namespace {

// In pixels, the least width and the least height of a tap area; `CheckTapAreas` converts world
// units before comparing.
constexpr float SMALLEST_SIDE = 110;
/// Half a pixel, so that areas may touch.
constexpr float TOLERANCE = 0.5f / PIXELS_PER_UNIT;

// A tap area with the slot and the variant it was found in, which is what tells whether two areas
// can ever be on screen together.
struct Area {
    Ref<TapArea> area;
    const Loader* slot;
    const SceneObject* variant;
};

// Takes the areas of every variant of a slot, not just of one, so the later comparison covers each
// mix of upgrades.
std::vector<Area> AreasOf(const CheckedKitchen& kitchen) {
    std::vector<Area> areas;
    for (const Ref<Loader>& slot : kitchen.Slots()) {
        for (const Ref<SceneObject>& variant : slot->items) {
            for (const Ref<TapArea>& area : variant->GetComponentsInChildren<TapArea>()) {
                areas.push_back({area, slot, variant});
            }
        }
    }
    return areas;
}

// The pair may overlap when both belong to one variant and the dish sorts strictly in front. The
// test is one-way, so `Clash` asks it in both directions.
bool IsHandlerBehindDish(const Area& handler, const Area& dish) {
    return handler.variant == dish.variant && handler.area->GetComponent<DishHandler>() &&
           dish.area->GetComponent<BatchDish>() && handler.area->SortingOrder(0) < dish.area->SortingOrder(0);
}

/// A mask of the station that draws a food inside its pot would cut a tap area on or below it as well.
const SceneObject* MaskOver(const Area& area) {
    for (const SceneObject* object = &area.area->Object(); object; object = object->Parent()) {
        if (object->GetComponent<Mask>()) return object;
        // The variant itself is still tested before the walk ends; masks further up are not looked
        // at.
        if (object == area.variant) break;
    }
    return nullptr;
}

bool Clash(const Area& a, const Area& b) {
    // One slot shows one variant at a time, while variants of different slots can meet in any
    // combination.
    const bool neverMeet = a.slot == b.slot && a.variant != b.variant;
    if (neverMeet || IsHandlerBehindDish(a, b) || IsHandlerBehindDish(b, a)) return false;
    return a.area->WorldRect().Grown(-TOLERANCE).Overlaps(b.area->WorldRect());
}

void CheckTapAreas(ContentCheck& check) {
    for (const CheckedKitchen& kitchen : CheckedKitchen::AllIn(check)) {
        const std::vector<Area> areas = AreasOf(kitchen);
        for (auto one = areas.begin(); one != areas.end(); ++one) {
            const Vec2 size = one->area->WorldRect().Grown(TOLERANCE).Size() * PIXELS_PER_UNIT;
            if (size.x < SMALLEST_SIDE || size.y < SMALLEST_SIDE) {
                kitchen.Report(*one->area, "its tap area is under {} pixels across", SMALLEST_SIDE);
            }
            if (const SceneObject* mask = MaskOver(*one)) {
                kitchen.Report(*one->area, "its tap area lies under the mask {}, which would cut it", mask->Path());
            }
            // Stopping at `one` reports each pair once and never compares an area with itself.
            for (auto other = areas.begin(); other != one; ++other) {
                if (Clash(*one, *other)) {
                    kitchen.Report(*one->area, "its tap area overlaps {}", other->area->Object().Path());
                }
            }
        }
    }
}

}  // namespace

REGISTER_CONTENT_RULE(CheckTapAreas);
