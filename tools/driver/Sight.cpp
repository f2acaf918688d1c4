/*
 * Tells what is visible on the screen and where a tap would reach it, by asking the running engine
 * about layers, tap areas and canvas groups. Named and Reading find objects, PlaceOf gives the
 * middle of an object's first area in view, and ReachOf tries presses until one hits. The two
 * differ: a fully covered control has a place but no reach. The answers come from
 * Engine::Current(), so a game must be running.
 */
#include "driver/Sight.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/input/TapArea.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

constexpr float FAINTEST_VISIBLE = 0.02f;
/// Where across a rectangle to try a press, the middle first.
constexpr float SHARES[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

bool IsSeen(const Layering::Layer& layer) {
    const auto* graphic = dynamic_cast<const Graphic*>(layer.visual);
    // The inherited and the own alpha multiply: 0.1 times 0.1 is 0.01 and counts as unseen, 0.5
    // times 0.1 is 0.05 and is seen. A visual that is no Graphic has just the inherited one.
    return layer.inherited.alpha * (graphic ? graphic->color.a : 1) >= FAINTEST_VISIBLE;
}

/// The part of a rectangle of the world that is on the screen.
std::optional<Rect> InView(const Rect& rect) {
    const Rect view = Screen::View();
    // A rectangle without width or height offers nothing to press, so it counts as out of view.
    if (!rect.Overlaps(view) || rect.Size().x <= 0 || rect.Size().y <= 0) return std::nullopt;
    return Rect{{std::max(rect.min.x, view.min.x), std::max(rect.min.y, view.min.y)},
                {std::min(rect.max.x, view.max.x), std::min(rect.max.y, view.max.y)}};
}

/// Where the object and those below it take taps, or failing that where they draw.
std::vector<Rect> AreasOf(const SceneObject& object) {
    std::vector<Rect> areas;
    for (const Ref<TapArea>& tapArea : object.GetComponentsInChildren<TapArea>()) {
        if (!tapArea->IsActiveAndEnabled()) continue;
        if (const auto area = InView(tapArea->WorldRect())) areas.push_back(*area);
    }
    if (!areas.empty()) return areas;

    // Reached when no active tap area is in view, as with a plain label or picture.
    for (const Layering::Layer& layer : Engine::Current().VisibleLayers()) {
        if (!IsSeen(layer) || !layer.visual->Object().IsWithin(object)) continue;
        const Rect extent = layer.visual->Extent().value_or(Rect{});
        if (const auto area = InView(layer.inherited.toWorld(extent))) areas.push_back(*area);
    }
    return areas;
}

Inherited GroupsAbove(const SceneObject& object) {
    Inherited inherited;
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (const auto group = above->GetComponent<CanvasGroup>(); group && group->IsEnabled())
            group->Affect(inherited);
    }
    return inherited;
}

bool IsFadedOut(const SceneObject& object) { return GroupsAbove(object).alpha < FAINTEST_VISIBLE; }

// Reads the path from its end. For "Calendar/Claim", an object named Claim matches if something
// above it, at whatever height, matches "Calendar". The slash is checked so that the path "XClaim"
// does not match an object named Claim.
bool Matches(const SceneObject& object, std::string_view path) {
    if (object.name == path) return true;
    if (!path.ends_with(object.name)) return false;
    path.remove_suffix(object.name.size());
    if (!path.ends_with('/')) return false;
    path.remove_suffix(1);
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (Matches(*above, path)) return true;
    }
    return false;
}

template <class Visit>
void ForEachActiveBelow(const SceneObject& parent, const Visit& visit) {
    // Parents are visited before their children, and an inactive child hides what lies below it.
    for (int index = 0; index < parent.ChildCount(); ++index) {
        SceneObject& child = parent.Child(index);
        if (!child.IsActive()) continue;
        visit(child);
        ForEachActiveBelow(child, visit);
    }
}

std::vector<Text*> VisibleTexts() {
    std::vector<Text*> texts;
    for (const Layering::Layer& layer : Engine::Current().VisibleLayers()) {
        auto* text = dynamic_cast<Text*>(layer.visual);
        if (text && !text->text.empty() && IsSeen(layer)) texts.push_back(text);
    }
    return texts;
}

/// A press that reaches `object` itself or something below it, or also something above it.
std::optional<Vec2> PressIn(const Rect& area, const SceneObject& object, bool orAbove) {
    // Tries up to 25 points, starting with the centre and then along the middle row, since
    // something may cover part of the area.
    for (const float down : SHARES) {
        for (const float across : SHARES) {
            const Vec2 pixel = Screen::FromWorld(area.At({across, down}));
            const Ref<SceneObject> target = Engine::Current().TargetAt(pixel);
            // A label on a button lies within the object that takes the tap, so with orAbove a hit
            // on the button counts for the label.
            if (target && (target->IsWithin(object) || (orAbove && object.IsWithin(*target)))) return pixel;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Ref<SceneObject>> Sight::Named(std::string_view path) {
    std::vector<Ref<SceneObject>> found;
    ForEachActiveBelow(Engine::Current().Root(), [&](SceneObject& object) {
        if (Matches(object, path) && PlaceOf(object)) found.push_back(&object);
    });
    return found;
}

std::vector<Ref<SceneObject>> Sight::Reading(std::string_view wanted) {
    std::vector<Ref<SceneObject>> found;
    for (const Text* text : VisibleTexts()) {
        // The whole text must be equal, whereas Driver::Shows is content with a part of it.
        if (text->PlainText() == wanted) found.push_back(&text->Object());
    }
    return found;
}

std::vector<std::string> Sight::Texts() {
    std::vector<std::string> texts;
    for (const Text* text : VisibleTexts()) texts.push_back(text->PlainText());
    return texts;
}

std::vector<Ref<SceneObject>> Sight::Controls() {
    std::vector<Ref<SceneObject>> controls;
    ForEachActiveBelow(Engine::Current().Root(), [&](SceneObject& object) {
        const Ref<TapArea> area = object.GetComponent<TapArea>();
        if (area && area->IsEnabled() && InView(area->WorldRect())) controls.push_back(&object);
    });
    return controls;
}

std::vector<std::string> Sight::TapTargets() {
    std::vector<std::string> paths;
    for (const Ref<SceneObject>& control : Controls()) {
        if (ReachOf(*control)) paths.push_back(control->Path());
    }
    return paths;
}

std::string Sight::Screenful() { return fmt::format("\n  texts: {}\n  taps reach: {}", Texts(), TapTargets()); }

std::optional<Vec2> Sight::PlaceOf(const SceneObject& object) {
    const std::vector<Rect> areas = AreasOf(object);
    // Tap areas are gathered without regard to alpha, so a faded-out object has to be ruled out
    // here.
    if (areas.empty() || IsFadedOut(object)) return std::nullopt;
    return Screen::FromWorld(areas.front().Centre());
}

std::optional<Vec2> Sight::ReachOf(const SceneObject& object) {
    // Whatever holds its taps until it has come to rest cannot be tapped yet, even where something around it can.
    if (!GroupsAbove(object).answersTaps) return std::nullopt;
    // An object with a tap area of its own has to get the tap itself or through something below
    // it; a hit on an enclosing panel does not count.
    const bool takesTapsItself = object.GetComponent<TapArea>() != nullptr;
    for (const Rect& area : AreasOf(object)) {
        if (const std::optional<Vec2> pixel = PressIn(area, object, !takesTapsItself)) return pixel;
    }
    return std::nullopt;
}
