#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class Animator;
class Eatable;
class Mask;
class Fields;
class ParticleEffect;
class SpriteRenderer;

/// One step of what a station shows at a moment of its cycle, as its content writes it. A cue does one thing: it
/// names that thing's part and, where the part needs it, a value.
struct Cue {
    // Parts of the station.
    Ref<ParticleEffect> play;
    Ref<ParticleEffect> stop;
    Ref<SceneObject> show;
    Ref<SceneObject> hide;
    /// Puts `sprite` on it, or the entry of `sprites` for the food's upgrade level.
    Ref<SpriteRenderer> picture;
    Sprite sprite;
    std::vector<Sprite> sprites;
    /// Gives it `colour`.
    Ref<SpriteRenderer> tint;
    std::optional<Color> colour;
    /// Plays `state` on it.
    Ref<Animator> animator;
    std::string state;
    /// Sets how fast it emits and plays; both are required.
    Ref<ParticleEffect> emitting;
    std::optional<float> emissionRate;
    std::optional<float> playbackSpeed;
    /// The id of a sound of the kitchen's sound player.
    std::string sound;
    /// A line on the console.
    std::string say;

    // Parts of the effect itself, by the names of its fields: a component is enabled, an object shown.
    std::string on;
    std::string off;

    // Parts of the food, which a station meets only in play: each is one of the food's fields, by its name.
    std::string foodOn;
    std::string foodOff;
    /// The food's own picture.
    std::optional<bool> foodPicture;
    /// The cooked picture goes on at once.
    bool cookedPicture = false;
    /// The food's `foodCookAlphaAnimation`: on, it fades over the cook time; off, it goes.
    std::optional<bool> overlay;
    /// Undoes whatever moved or stretched the food's picture: the cooking tool effect's `ResetScaleAndPos`.
    bool resetPicture = false;
    /// Moves the food under this mask, keeping its place on screen, so that only what lies inside it is drawn: noodles
    /// in their pot. The plate or the pool that takes the food next gives it a parent of its own again.
    Ref<Mask> enclose;

    /// What moment of which cycle: the time is the cook time where there is one.
    struct Moment {
        Component* effect = nullptr;
        Eatable* food = nullptr;
        float time = 0;
    };
    void Run(const Moment& moment) const;

    /// Whether it changes the food or reads its upgrade level, and so needs a food, which not every station has at
    /// hand.
    bool TouchesFood() const;
    /// The names of the food's fields that it needs.
    std::vector<std::string> FoodParts() const;
    /// Refuses a cue that does nothing, or more than one thing, or lacks its value, or names a part that the effect
    /// lacks.
    void Check(Component& effect) const;

    void Describe(Fields& fields);
};

using Cues = std::vector<Cue>;

/// Runs them in order.
void Run(const Cues& cues, const Cue::Moment& moment);
/// Refuses the first bad one, naming the list and the entry.
void Check(const Cues& cues, std::string_view list, Component& effect);
/// The part of a component that its field of that name points at; none if there is no such handle or it is empty.
Entity* PartOf(Component& component, std::string_view field);
