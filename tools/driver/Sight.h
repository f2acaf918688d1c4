#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

/// What a player sees of the running game. An object is visible when it, or something below it, draws or takes taps on
/// the screen; it may still lie under something else.
namespace Sight {

/// The visible objects of that name, in the order of the tree. "Pause/Close" is a Close anywhere below a Pause.
std::vector<Ref<SceneObject>> Named(std::string_view path);
/// The objects of the visible texts that read just so.
std::vector<Ref<SceneObject>> Reading(std::string_view text);
/// Every visible text, from back to front.
std::vector<std::string> Texts();
/// Every object that takes taps on the screen, covered or not.
std::vector<Ref<SceneObject>> Controls();
/// The path of every object on the screen that a press can reach.
std::vector<std::string> TapTargets();
/// The texts and the tap targets, as lines to put after the message of a failure.
std::string Screenful();

/// The middle of the object on the screen, in pixels; none when it is not visible.
std::optional<Vec2> PlaceOf(const SceneObject& object);
/// A pixel at which a press reaches the object, a part of it or the control that it is a part of.
std::optional<Vec2> ReachOf(const SceneObject& object);

}  // namespace Sight
