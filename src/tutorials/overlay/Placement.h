#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"

class SceneObject;

/// The geometry of the tutorial overlay.
namespace Placement {

/// Lays a centred object over a rectangle of its parent, or switches it off when there is none.
void Lay(SceneObject& object, std::optional<Rect> rect);
/// Whether `box` lies inside `room` and covers none of the rectangles.
bool IsClear(const Rect& box, const Rect& room, std::span<const Rect> keepClear);
/// The place inside `room` nearest to `wish` that is clear; when there is none, the one that covers least.
Rect FindClear(Vec2 size, Vec2 wish, const Rect& room, std::span<const Rect> keepClear);

}  // namespace Placement
