/*
 * Takes one tutorial at a time from request to clean-up. LoadTutorial claims the place through
 * hasTutorial, and a routine waits out the loading screen before the views and the lesson are
 * created and the first step runs. Taps, timers and the end of loading all come to EndStep, which
 * moves the lesson on. When the lesson ends, OnTutorialComplete destroys it and its views.
 */
#include "tutorials/TutorialManager.h"

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "framework/roots/InitalUI.h"
#include "framework/scenes/UIManager.h"
#include "play/kitchen/CookingTool.h"
#include "play/shift/GamePlayManager.h"
#include "tutorials/Tutorial.h"
#include "tutorials/overlay/TutorialOverlayView.h"
#include "tutorials/overlay/TutorialView.h"

REGISTER_COMPONENTS(TutorialManager);

namespace {

constexpr float HAND_BACK_SECONDS = 1.5f;

InitalUI& PersistentUI() { return *UIManager::instance->initialUI; }

}  // namespace

void TutorialManager::Describe(Fields& fields) { FIELDS(isNewTutorialEnable); }

bool TutorialManager::Exists(const std::string& tutorialClassName) { return ComponentType::Named(tutorialClassName); }

// Still false while a requested lesson waits for the loading screen, although hasTutorial is
// already set.
bool TutorialManager::IsRunning() { return instance && instance->currentTutorial; }

bool TutorialManager::IsHandingOver() { return IsRunning() && instance->currentTutorial->IsHandingOver(); }

void TutorialManager::SetOverlayShown(bool shown) {
    // Outside a running lesson the views may not exist yet, or may already be destroyed.
    if (!IsRunning()) return;
    instance->tutorialView->Object().SetActive(shown);
    instance->tutorialOverlayView->Object().SetActive(shown);
}

void TutorialManager::SetCookingTool(CookingTool* cookingTool) { currentCookingTool = cookingTool; }

// Starting

bool TutorialManager::LoadTutorial(const std::string& tutorialClassName) {
    if (hasTutorial || !Exists(tutorialClassName)) {
        Log::Info("The tutorial {} is passed over", tutorialClassName);
        return false;
    }
    // Claimed before the wait begins, so that a second request made under the loading screen is
    // refused.
    hasTutorial = true;
    StartRoutine(StartWhenLoaded(tutorialClassName));
    return true;
}

// Takes the name by value, because the routine goes on after the call that started it has
// returned.
Routine TutorialManager::StartWhenLoaded(std::string tutorialClassName) {
    // Asked as each frame ends, so that no tap slips in between the loading screen and the overlay.
    while (PersistentUI().IsLoading()) co_await EndOfFrame();
    LoadTutorialAfterLoading(tutorialClassName);
}

void TutorialManager::LoadTutorialAfterLoading(const std::string& tutorialClassName) {
    LoadTutorialUI();
    const Ref<SceneObject> holder = SceneObject::Create(tutorialClassName, &Object());
    currentTutorial = &dynamic_cast<Tutorial&>(holder->AddComponent(*ComponentType::Named(tutorialClassName)));
    try {
        currentTutorial->SetRequiredReferences();
        currentTutorial->LoadSteps();
    } catch (const std::exception& error) {
        // A kitchen that lacks what the lesson works with: the lesson is passed over and stays due.
        Log::Warning("The tutorial {} is passed over, as its set-up failed: {}", tutorialClassName, error.what());
        hasTutorial = false;
        // Emptying currentTutorial before OnPassedOver runs means that the hook already finds no
        // lesson running. The lesson is held in `failed`, as its object has to last until the hook
        // has returned.
        const Ref<Tutorial> failed = std::exchange(currentTutorial, nullptr);
        UnloadTutorialUI();
        failed->OnPassedOver();
        failed->Object().Destroy();
        return;
    }
    currentTutorial->PerformNextStep();
}

void TutorialManager::LoadTutorialUI() {
    hasTutorial = true;
    Resources& resources = Resources::Shipped();
    tutorialView = Instantiate(resources.Load<TutorialView>("Tutorial/Tutorial-View"), &PersistentUI().Object());
    tutorialOverlayView = Instantiate(resources.Load<TutorialOverlayView>("Tutorial/Overlay-Canvas"));
    tutorialView->overlay = tutorialOverlayView;
    PersistentUI().tutorialView = tutorialView;
    // Raises the persistent canvas by one place. UnloadTutorialUI lowers it by one again, so each
    // load needs exactly one unload, or the order drifts.
    ++PersistentUI().GetComponent<Canvas>()->sortingOrder;
}

// The ends of a step

void TutorialManager::OnClickActionPerformed() { EndStep(); }

void TutorialManager::OnDoubleClickPerformed() {
    if (isDoubleClicked()) EndStep();
}

bool TutorialManager::isDoubleClicked() { return doubleTap.Tap(); }

Routine TutorialManager::WaitForClickAction() {
    // The tap that began this step must not end it.
    co_await NextFrame();
    co_await Until(Input::PointerWentDown);
    EndStep();
}

// The handle is kept in stepEnd so that OnTutorialComplete can stop a timer that is still pending.
void TutorialManager::PerformWait(float time, Clock clock) {
    stepEnd = After(
        time, [this] { EndStep(); }, clock);
}

Routine TutorialManager::WaitForLoadingEnd() {
    co_await Until([] { return !PersistentUI().IsLoading(); });
    EndStep();
}

// An end that arrives after the lesson has gone is ignored. The view is refreshed before the
// lesson moves on, because PerformNextStep may end the lesson and destroy the view.
void TutorialManager::EndStep() {
    if (!currentTutorial) return;
    tutorialView->RefreshScreen();
    currentTutorial->PerformNextStep();
}

// Ending

void TutorialManager::OnLevelTutorialOver(int customerArrived, int customersServed) {
    // The wait runs on this manager and not on the lesson, whose object is destroyed by the next
    // call. The views go at once, and the shift is handed back 1.5 seconds later.
    StartRoutine(WaitAndContinueGamePlay(GamePlayManager::instance, customerArrived, customersServed));
    OnTutorialComplete();
}

Routine TutorialManager::WaitAndContinueGamePlay(Ref<GamePlayManager> shift, int customerArrived, int customersServed) {
    co_await Seconds(HAND_BACK_SECONDS);
    // The shift may have gone or reached its final end during the wait; then nothing is handed
    // back.
    if (shift && !shift->IsEndFinal()) shift->HandleOnTutorial(customerArrived, customersServed);
}

// Needs a running lesson, since the pointer taken out is used without a check. It is emptied
// before the object is destroyed, so IsRunning is false from there on.
void TutorialManager::OnTutorialComplete() {
    hasTutorial = false;
    stepEnd.Stop();
    std::exchange(currentTutorial, nullptr)->Object().Destroy();
    UnloadTutorialUI();
}

// Serves both a finished lesson and one whose set-up failed, and undoes the change to the canvas
// order made by LoadTutorialUI.
void TutorialManager::UnloadTutorialUI() {
    --PersistentUI().GetComponent<Canvas>()->sortingOrder;
    tutorialView->HideView();
    tutorialView->Object().Destroy();
    tutorialOverlayView->Object().Destroy();
}
