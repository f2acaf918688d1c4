#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/tap/DoubleTap.h"

class CookingTool;
class GamePlayManager;
class Tutorial;
class TutorialOverlayView;
class TutorialView;

/// Runs one tutorial at a time, across scenes: starts it by its class name, ends its steps and owns its overlay.
class TutorialManager final : public Component {
public:
    static inline Ref<TutorialManager> instance;

    /// From the request for a tutorial until its end.
    bool hasTutorial = false;
    /// Whether the map, the level buttons and the kitchen look for a tutorial to start.
    bool isNewTutorialEnable = true;
    Ref<TutorialView> tutorialView;
    Ref<TutorialOverlayView> tutorialOverlayView;
    Ref<Tutorial> currentTutorial;
    /// What the burnt-food and special-rule tutorials talk about.
    Ref<CookingTool> currentCookingTool;
    Ref<SceneObject> currentItem;
    std::string message;

    static bool Exists(const std::string& tutorialClassName);
    /// Whether a tutorial is on the screen, which silences the back key.
    static bool IsRunning();
    /// Whether the running tutorial has done its teaching and waits only for the tap that ends it
    /// (`Tutorial::IsHandingOver`).
    static bool IsHandingOver();
    /// For a popup that opens and closes over a running tutorial.
    static void SetOverlayShown(bool shown);

    /// Starts the tutorial as soon as no loading view shows. False, and nothing happens, when there is none of
    /// that name or another is under way.
    bool LoadTutorial(const std::string& tutorialClassName);
    void LoadTutorialAfterLoading(const std::string& tutorialClassName);
    void SetCookingTool(CookingTool* cookingTool);
    void SetFoodItem(SceneObject* fooditem) { currentItem = fooditem; }
    void SetMessageString(const std::string& msg) { message = msg; }
    void SetProgressOfTurotrialsTo(int /*levelIndex*/) {}

    // The five ways in which a step ends.
    void OnClickActionPerformed();
    void OnDoubleClickPerformed();
    void WaitForTapAction() { stepEnd = StartRoutine(WaitForClickAction()); }
    void PerformWait(float time, Clock clock = Clock::GAME);
    void WaitForLoading() { stepEnd = StartRoutine(WaitForLoadingEnd()); }
    /// Whether this tap closely follows the one before.
    bool isDoubleClicked();

    /// Ends a kitchen tutorial, and hands the shift back a little later.
    void OnLevelTutorialOver(int customerArrived, int customersServed);
    void OnTutorialComplete();

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }

private:
    Routine StartWhenLoaded(std::string tutorialClassName);
    Routine WaitForClickAction();
    Routine WaitForLoadingEnd();
    Routine WaitAndContinueGamePlay(Ref<GamePlayManager> shift, int customerArrived, int customersServed);
    void EndStep();
    void LoadTutorialUI();
    void UnloadTutorialUI();

    RoutineHandle stepEnd;
    /// On the real clock, since a step may hold the game still.
    DoubleTap doubleTap{Clock::REAL};
};
