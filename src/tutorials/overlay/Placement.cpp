/*
 * Finds room for a box by trying every point of a grid and keeping the cheapest, and lays objects
 * over the rectangles found.
 */
#include "tutorials/overlay/Placement.h"

#include <glm/common.hpp>
#include <limits>
#include <utility>

#include "engine/scene/SceneObject.h"

namespace {

/// The places that are tried lie on a grid with so many cells along each side.
constexpr int CELLS = 60;

// Where two of the rectangles overlap, their common part counts twice.
float AreaCovered(const Rect& box, std::span<const Rect> rects) {
    float area = 0;
    for (const Rect& rect : rects) {
        // Rectangles that lie apart give negative extents. Without the clamp, gaps of -2 and -3
        // would multiply to a covered area of 6.
        const Vec2 shared = glm::max(glm::min(box.max, rect.max) - glm::max(box.min, rect.min), Vec2(0));
        area += shared.x * shared.y;
    }
    return area;
}

}  // namespace

void Placement::Lay(SceneObject& object, std::optional<Rect> rect) {
    object.SetActive(rect.has_value());
    if (!rect) return;
    object.SetLocalPosition(rect->Centre());
    object.SetSize(rect->Size());
}

bool Placement::IsClear(const Rect& box, const Rect& room, std::span<const Rect> keepClear) {
    return room.Contains(box.min) && room.Contains(box.max) && AreaCovered(box, keepClear) == 0;
}

Rect Placement::FindClear(Vec2 size, Vec2 wish, const Rect& room, std::span<const Rect> keepClear) {
    // Centres stay half a box from every edge, so the box itself stays within the room.
    const Rect centres{room.min + size / 2.f, room.max - size / 2.f};
    Rect best;
    std::pair lowestCost{std::numeric_limits<float>::max(), 0.f};
    for (int row = 0; row <= CELLS; ++row) {
        for (int column = 0; column <= CELLS; ++column) {
            const Rect box = Rect::Around(centres.At(Vec2(column, row) / float(CELLS)), size);
            // Pairs compare by their first member, so distance decides only between equally
            // covered places.
            const std::pair cost{AreaCovered(box, keepClear), Distance(box.Centre(), wish)};
            if (cost >= lowestCost) continue;
            lowestCost = cost;
            best = box;
        }
    }
    return best;
}
