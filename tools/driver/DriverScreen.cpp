// The driver's hands and eyes.

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Text.h"

using Kind = InputEvent::Kind;

void Driver::Post(const InputEvent& event) {
    // With no game running the event is dropped, without an error.
    if (IsRunning()) GetEngine().Post(event);
}

void Driver::Tap(Vec2 point) {
    for (const Kind kind : {Kind::POINTER_DOWN, Kind::POINTER_UP}) {
        Post({kind, point});
        // Frames run between the press and the release, so that the two do not reach the game back
        // to back.
        Frames();
    }
}

void Driver::TapWorld(Vec2 worldPoint) { Tap(Screen::FromWorld(worldPoint)); }

void Driver::DoubleTap(Vec2 point) {
    Tap(point);
    Tap(point);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Post({Kind::POINTER_DOWN, from});
    Frames();
    // At least one step is taken, so a drag of zero seconds still moves the pointer once, straight
    // to the end. With 4 steps the moves land at 1/4, 2/4, 3/4 and 4/4 of the way, so the pointer
    // is already at its goal before the release.
    const float steps = std::max(1.f, std::round(seconds / FRAME_SECONDS));
    for (float step = 1; step <= steps; ++step) {
        Post({Kind::POINTER_MOVE, Lerp(from, to, step / steps)});
        Frames();
    }
    Post({Kind::POINTER_UP, to});
    Frames();
}

// Inside the class the plain name Key means this method, so the parameter's type needs the leading
// colons.
void Driver::Key(::Key key) {
    for (const Kind kind : {Kind::KEY_DOWN, Kind::KEY_UP}) {
        Post({.kind = kind, .key = key});
        Frames();
    }
}

void Driver::Type(const std::string& text) {
    if (IsRunning() && !device.takesText) Fail(fmt::format("nothing takes the typed \"{}\"", text));
    Post({.kind = Kind::TEXT, .text = text});
    Frames();
}

// Objects found by name or path come before those found by their text, and the first that a tap
// reaches wins. Failing that, the first candidate is returned, so a result may still be out of
// reach. It is null when nothing matches or no game runs.
Ref<SceneObject> Driver::Choose(std::string_view name) {
    if (!IsRunning()) return nullptr;
    std::vector<Ref<SceneObject>> candidates = Sight::Named(name);
    for (const Ref<SceneObject>& text : Sight::Reading(name)) candidates.push_back(text);
    for (const Ref<SceneObject>& candidate : candidates) {
        if (Sight::ReachOf(*candidate)) return candidate;
    }
    return candidates.empty() ? nullptr : candidates.front();
}

SceneObject& Driver::Find(std::string_view name) {
    const Ref<SceneObject> found = Choose(name);
    if (!found) Fail(fmt::format("nothing on the screen is called \"{}\"", name));
    return *found;
}

// Looks at names and paths alone, while Find and CanTap also accept a visible text.
bool Driver::IsVisible(std::string_view name) { return IsRunning() && !Sight::Named(name).empty(); }

bool Driver::CanTap(std::string_view name) {
    const Ref<SceneObject> found = Choose(name);
    return found && Sight::ReachOf(*found);
}

Vec2 Driver::PointOf(const SceneObject& object) {
    std::optional<Vec2> point = Sight::ReachOf(object);
    // An object that is covered or holds back its taps still has a place, so a tap there may land
    // on something else.
    if (!point) point = Sight::PlaceOf(object);
    if (!point) Fail(fmt::format("\"{}\" is not on the screen", object.Path()));
    return *point;
}

std::vector<std::string> Driver::Texts() { return IsRunning() ? Sight::Texts() : std::vector<std::string>(); }

bool Driver::Shows(std::string_view text) {
    return std::ranges::any_of(Texts(),
                               [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

std::string Driver::TextOf(std::string_view name) {
    for (const Ref<Text>& text : Find(name).GetComponentsInChildren<Text>()) {
        if (text->IsActiveAndEnabled()) return text->PlainText();
    }
    Fail(fmt::format("\"{}\" shows no text", name));
}

void Driver::WaitUntil(const std::function<bool()>& condition, float timeoutSeconds) {
    if (!Await(condition, timeoutSeconds)) Fail(fmt::format("waited {} s in vain", timeoutSeconds));
}

void Driver::WaitFor(std::string_view name, float timeoutSeconds) {
    if (!Await([&] { return CanTap(name); }, timeoutSeconds)) {
        Fail(fmt::format("\"{}\" could not be tapped within {} s", name, timeoutSeconds));
    }
}

void Driver::Fail(const std::string& problem) {
    // Sight reads from the running engine, so the list of texts and tap targets can be added only
    // while there is one.
    if (!IsRunning()) throw DriverError(problem + ": the game is not running");
    throw DriverError(problem + Sight::Screenful());
}
