/*
 * Wraps a function that measures a rectangle anew at each call of Bounds. Later, With and While
 * build new targets around such functions, and an empty result means that there is nothing to show
 * at the moment.
 */
#include "tutorials/Target.h"

#include <glm/common.hpp>
#include <stdexcept>

#include "engine/draw/Visual.h"
#include "engine/input/TapArea.h"

namespace {

/// The size of a thumb, in world units.
constexpr Vec2 SMALLEST{1.1f};

std::optional<Rect> Join(std::optional<Rect> a, std::optional<Rect> b) { return a && b ? a->Joined(*b) : a ? a : b; }

Rect DrawnBoundsOf(const SceneObject& object) {
    return DrawnBounds(object).value_or(Rect::Around(object.Position(), Vec2(0)));
}

// A tap area wins over the object's own size, and that over what it draws. An object with none of
// these gives an empty rectangle at its position.
Rect BoundsOf(const SceneObject& object) {
    if (const Ref<TapArea> area = object.GetComponent<TapArea>()) return area->WorldRect();
    return object.Size() != Vec2(0) ? object.WorldRect() : DrawnBoundsOf(object);
}

}  // namespace

Target::Target(Ref<SceneObject> object) {
    measure = [object]() -> std::optional<Rect> {
        if (!object || !object->IsActive()) return std::nullopt;
        const Rect bounds = BoundsOf(*object);
        // Widens small things about their centre: an object of 0.4 by 2 measures 1.1 by 2.
        return Rect::Around(bounds.Centre(), glm::max(bounds.Size(), SMALLEST));
    };
}

Target Target::PartOf(const Component& whole, const std::string& path) {
    const Ref<SceneObject> part = whole.Object().Search(path);
    // Thrown while a lesson is being set up, this makes the TutorialManager pass the lesson over.
    if (!part)
        throw std::runtime_error(whole.Object().Path() + ": no object \"" + path + "\" for a tutorial to point at");
    return part;
}

Target Target::Later(std::function<Target()> find) {
    Target later;
    // The closure is mutable so that `found` lasts between calls: `find` is asked again at each
    // measurement until it returns a target that is not empty.
    later.measure = [find, found = Target()]() mutable {
        if (!found) found = find();
        return found.Bounds();
    };
    return later;
}

Target Target::With(Target other) const {
    Target both;
    both.measure = [first = *this, other] { return Join(first.Bounds(), other.Bounds()); };
    return both;
}

Target Target::While(std::function<bool()> holds) const {
    Target guarded;
    guarded.measure = [whole = *this, holds] { return holds() ? whole.Bounds() : std::nullopt; };
    return guarded;
}
