#pragma once

#include "engine/scene/Component.h"

class GameOverPopUp_New;
class GameView;
class InGameTutorial;
class PauseView;

/// The root of the restaurant scene's interface.
class RestaurantUI final : public Component {
public:
    Ref<GameView> gameView;
    Ref<GameOverPopUp_New> gameOverPopUp;
    Ref<PauseView> pauseView;
    Ref<InGameTutorial> inGameTutorial;

    /// The root that is registered with the `UIManager`.
    static RestaurantUI& Current();

    /// Opens the pause view, unless the shift is over or still behind the loading view.
    void Pause();
    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void Update() override;
};
