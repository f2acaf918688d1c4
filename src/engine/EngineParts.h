#pragma once

#include <optional>

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"
#include "engine/input/Input.h"
#include "engine/scene/Pools.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"

/// All the state of one run. Members are destroyed from the last to the first, and each may use those above it.
struct Engine::Parts {
    static constexpr int NO_SCENE = -1;

    static Parts& Current() { return Engine::Current().Inside(); }

    explicit Parts(Outside given) : outside(std::move(given)), random(outside.seed), effectsRandom(~outside.seed) {}

    Outside outside;
    Random random;
    /// Apart from the game's own stream, so that retuning an effect changes no shift.
    Random effectsRandom;
    Stage stage;
    Scheduler scheduler;
    Pools pools;
    std::optional<Resources> shipped;
    Input input;
    Layering layering;
    Painter painter;
    DrawList picture;
    Ref<Camera> camera;
    Vec2 screenSize = Screen::REFERENCE_SIZE;
    int scene = NO_SCENE;
    std::optional<int> requestedScene;
    bool isQuitRequested = false;
};
