#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

/// Something on the screen that a step points at. It is measured anew in every frame, so the overlay follows a popup
/// as it springs in and fits every shape of screen.
class Target {
public:
    /// Nothing.
    Target() = default;
    /// The object's tap area, or else its rectangle, or else what it draws.
    Target(Ref<SceneObject> object);
    template <std::derived_from<Component> T>
    Target(const Ref<T>& component) : Target(Ref<SceneObject>(&component->Object())) {}

    /// The object of that name below a component's.
    static Target PartOf(const Component& whole, const std::string& path);
    /// For what does not exist yet when the script is written, such as a control of the next scene. `find` is first
    /// asked when the step shows.
    static Target Later(std::function<Target()> find);
    /// This and another, and all that lies between them.
    Target With(Target other) const;
    /// This, which counts as not showing unless the condition holds.
    Target While(std::function<bool()> holds) const;

    explicit operator bool() const { return measure != nullptr; }
    /// In the world; none while it is not showing.
    std::optional<Rect> Bounds() const { return measure ? measure() : std::nullopt; }

private:
    std::function<std::optional<Rect>()> measure;
};
