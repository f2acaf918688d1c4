#pragma once

#include "engine/scene/Component.h"

class LevelConfig;
class MainLoader;

/// Opens a shift: builds the restaurant, starts a kitchen tutorial if one is due, and starts the play.
class RestaurantLoader final : public Component {
public:
    static inline Ref<RestaurantLoader> instance;

    Ref<MainLoader> mainLoader;

    void CheckNewTutorial();
    void CheckHasTutorial() {}
    /// Sets the gameplay helper up in the first five levels.
    void CheckForHelper();

protected:
    void Start() override;

private:
    Ref<LevelConfig> levelConfig;
};
