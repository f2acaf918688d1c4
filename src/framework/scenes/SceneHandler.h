#pragma once

#include "engine/scene/Component.h"

/// Switches scenes behind the loading screen. Every switch ends with `onLoadingFinished`, once that screen has gone.
class SceneHandler final : public Component {
public:
    static inline Ref<SceneHandler> instance;

    /// The build indexes.
    static constexpr int START_SCENE = 0;
    static constexpr int MAP_SCENE = 1;
    static constexpr int RESTAURANT_SCENE = 2;
    static constexpr int UPGRADE_SCENE = 3;
    static constexpr int REGIONS_SCENE = 4;

    /// Shows the loading screen and replaces the current scene. It takes the place of a switch still under way.
    void LoadScene(int buildIndex);
    void UnLoadScene(int buildIndex);

protected:
    void Awake() override { instance = this; }
    void Start() override;

private:
    Routine LoadAsyncScene(int buildIndex);
    Routine UnLoadAsyncScene(int buildIndex);
    void CloseLoadingScene(int buildIndex);
};
