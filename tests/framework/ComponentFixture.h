#pragma once

#include "engine/Engine.h"
#include "support/GameTest.h"

/// A test in a scene that holds one switched-off object for each component, and a "Lamp" that their events light.
class ComponentFixture : public GameTest {
protected:
    SceneObject& Named(const std::string& name) { return *game.GetEngine().Root().Search(name); }

    SceneObject& SwitchOn(const std::string& name) {
        Named(name).SetActive(true);
        return Named(name);
    }
};
