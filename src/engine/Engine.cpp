/*
 * Drives one run of the game. The constructor builds the state and publishes it through two
 * file-level pointers, from which the static accessors of the stage, scheduler, input and others
 * take it, throwing when no engine runs. A frame advances time, then serves a requested scene
 * switch, input, the scheduler's steps, an optional drawing and the settings. A scene request only
 * leaves a number for a later frame, so a scene is not torn down in the middle of its own steps.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/EngineParts.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/outside/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace {

Engine* running = nullptr;
Engine::Parts* runningParts = nullptr;
int runs = 0;

Engine::Parts& RunningParts() {
    if (!runningParts) throw std::logic_error("no engine is running");
    return *runningParts;
}

std::string ScenePath(int buildIndex) { return "Scenes/" + std::to_string(buildIndex); }

/// Ends the current scene and, given one, switches the next on.
void ReplaceScene(Engine::Parts& parts, SceneObject* next, int buildIndex) {
    parts.stage.ClearScene();
    parts.pools.Clear();
    parts.scene = buildIndex;
    parts.picture.preloaded.clear();
    ++parts.picture.sceneSerial;
    if (next) next->SetParent(nullptr, false);
}

void SwitchSceneIfAsked(Engine::Parts& parts) {
    if (!parts.requestedScene || parts.scheduler.Modal()) return;
    // The request is emptied before the read, so a scene that cannot be read is logged once
    // instead of being tried again each frame, and a request made while the new scene comes up
    // waits for the next frame.
    const int index = *std::exchange(parts.requestedScene, std::nullopt);
    try {
        // Read before the old scene is cleared, so a failed read leaves that one running.
        ReplaceScene(parts, index == Engine::Parts::NO_SCENE ? nullptr : &parts.shipped->ReadFresh(ScenePath(index)),
                     index);
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace

int CurrentRun() { return runs; }
Outside& Outside::Get() { return RunningParts().outside; }
Random& Random::Shared() { return RunningParts().random; }
Stage& Stage::Current() { return RunningParts().stage; }
Scheduler& Scheduler::Current() { return RunningParts().scheduler; }
Pools& Pools::Current() { return RunningParts().pools; }
Resources& Resources::Shipped() { return RunningParts().shipped.value(); }
Input& Input::Current() { return RunningParts().input; }

void Scenes::Load(int buildIndex) { RunningParts().requestedScene = buildIndex; }
bool Scenes::IsSwitching() { return RunningParts().requestedScene.has_value(); }
int Scenes::Current() { return RunningParts().scene; }

void Scenes::Unload(int buildIndex) {
    // Another index than the present scene's is ignored. The unloading is itself a request, and
    // replaces one still waiting.
    if (buildIndex == Current()) Load(Engine::Parts::NO_SCENE);
}

Engine& Engine::Current() {
    if (!running) throw std::logic_error("no engine is running");
    return *running;
}

Engine::Engine(Outside outside) : parts(std::make_unique<Parts>(std::move(outside))) {
    if (running) throw std::logic_error("an engine is running already");
    if (parts->outside.resources) parts->shipped.emplace(*parts->outside.resources, nullptr);
    // Set only after the check above, so a refused second engine leaves the first one's pointers
    // alone.
    running = this;
    runningParts = parts.get();
    ++runs;
    Time::state = {};
}

Engine::~Engine() {
    // Components may own packages, whose templates are on the stage: they go while the engine is still whole.
    parts->stage.Abandon();
    // The pointers are cleared after the parts, so that a member being destroyed can still reach
    // those above it through the static accessors.
    parts.reset();
    running = nullptr;
    runningParts = nullptr;
}

void Engine::Start(int buildIndex) {
    ReplaceScene(*parts, &Resources::Shipped().ReadFresh(ScenePath(buildIndex)), buildIndex);
}

void Engine::Start(Resources& resources, const std::string& path) {
    ReplaceScene(*parts, &resources.ReadFresh(path), Parts::NO_SCENE);
}

void Engine::SetScreenSize(Vec2 pixels) {
    if (pixels == parts->screenSize || pixels.x < 1 || pixels.y < 1) return;
    parts->screenSize = pixels;
    for (const Ref<Canvas>& canvas : Root().GetComponentsInChildren<Canvas>()) canvas->Fit();
}

void Engine::Post(const InputEvent& event) { parts->input.queue.push_back(event); }

void Engine::Frame(float realSeconds, bool draws) {
    Scheduler& scheduler = parts->scheduler;
    Time::Advance(realSeconds, scheduler.Modal() != nullptr);
    SwitchSceneIfAsked(*parts);
    parts->input.BeginFrame();
    scheduler.RunStartSteps();
    scheduler.RunFrameSteps();
    scheduler.RunRoutines();
    scheduler.RunAnimationSteps();
    scheduler.RunLateSteps();
    if (draws) Draw();
    // Comes after the drawing, so that a routine waiting for the end of the frame finds this
    // frame's picture, if one was drawn.
    scheduler.RunEndOfFrameWaits();
    parts->stage.EndFrame();
    if (parts->outside.settings) parts->outside.settings->Commit();
}

const DrawList& Engine::Draw() {
    parts->picture.batches = parts->painter.Paint(VisibleLayers());
    return parts->picture;
}

const DrawList& Engine::Picture() const { return parts->picture; }

void Engine::RequestQuit() { parts->isQuitRequested = true; }

bool Engine::IsQuitRequested() const { return parts->isQuitRequested; }

void Engine::Quit() {
    // The quit steps may still change settings, hence the commit after them.
    parts->stage.RunQuitSteps();
    if (parts->outside.settings) parts->outside.settings->Commit();
}

SceneObject& Engine::Root() { return parts->stage.Root(); }

Ref<SceneObject> Engine::TargetAt(Vec2 screenPoint) {
    const SceneObject* modal = parts->scheduler.Modal();
    // While a modal object is up, the search starts from it instead of the root.
    return parts->layering.TargetAt(modal ? *modal : Root(), Screen::ToWorld(screenPoint));
}

std::span<const Layering::Layer> Engine::VisibleLayers() { return parts->layering.Pictures(Root(), Screen::View()); }
