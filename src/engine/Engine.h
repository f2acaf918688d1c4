#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/draw/DrawList.h"
#include "engine/draw/Layering.h"
#include "engine/input/InputEvent.h"
#include "engine/outside/Outside.h"

/// One run of the game, from launch to exit. There is one at a time; the window's loop and the test driver both feed it
/// input and time, and take pictures from it. Destroying it without `Quit` is a kill: no step runs and nothing is
/// stored.
class Engine {
public:
    static Engine& Current();

    explicit Engine(Outside outside);
    ~Engine();

    /// Loads a scene at once. A broken one throws a `ContentError`.
    void Start(int buildIndex = 0);
    /// The same for a scene of any path, such as a test's fixture.
    void Start(class Resources& resources, const std::string& path);

    void SetScreenSize(Vec2 pixels);
    /// Queues an event for the next frame.
    void Post(const InputEvent& event);
    /// Runs one frame. With `draws`, `Picture` is brought up to date in the course of it.
    void Frame(float realSeconds, bool draws = false);
    /// Draws the scene as it stands, without advancing it. Good until the next frame or drawing.
    const DrawList& Draw();
    const DrawList& Picture() const;

    /// Asks whoever runs the engine to call `Quit` and exit.
    void RequestQuit();
    bool IsQuitRequested() const;
    /// Runs the components' `OnQuit` and commits the settings.
    void Quit();

    /// Holds the scene and the survivors as its children.
    SceneObject& Root();
    /// The object that a press at this point of the screen would reach.
    Ref<SceneObject> TargetAt(Vec2 screenPoint);
    /// Every picture and text on the screen, from back to front. Good until the next frame, drawing or `TargetAt`.
    std::span<const Layering::Layer> VisibleLayers();

    /// The engine's own machinery, for its own sources.
    struct Parts;
    Parts& Inside() { return *parts; }

private:
    std::unique_ptr<Parts> parts;
};
