#pragma once

#include <string>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Curve.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Event.h"

class Fields;

/// What a track moves. Offsets and rotation add to the object's rest pose, and scales multiply it; the rest are
/// absolute. `ACTIVE` and `SPRITE` jump from key to key.
enum class Property { X, Y, ROTATION, SCALE_X, SCALE_Y, ALPHA, FILL, ACTIVE, SPRITE };
ENUM_NAMES(Property, X, Y, ROTATION, SCALE_X, SCALE_Y, ALPHA, FILL, ACTIVE, SPRITE)

/// One property of one object over the seconds of a clip.
struct Track {
    /// The name of an object below the animator, or a path that starts with one; empty for the animator's own.
    std::string target;
    Property property = Property::X;
    Curve keys;
    /// For `SPRITE`, whose keys are indexes into this.
    std::vector<Sprite> sprites;

    void Describe(Fields& fields);
};

struct ClipEvent {
    float time = 0;
    Event call;

    void Describe(Fields& fields);
};

/// A named animation, which is also a state of its animator.
struct Clip {
    std::string name;
    float length = 1;
    bool loop = false;
    /// The clip that follows this one's end. Without one, the last pose is held.
    std::string next;
    /// The float parameter that multiplies its speed.
    std::string speedParameter;
    std::shared_ptr<const std::vector<Track>> tracks = std::make_shared<std::vector<Track>>();
    std::vector<ClipEvent> events;

    void Describe(Fields& fields);
};

/// A change of state on a trigger, or when a boolean parameter has a value.
struct Transition {
    /// Empty for any state.
    std::string from;
    std::string to;
    std::string parameter;
    bool value = true;

    void Describe(Fields& fields);
};
