/*
 * Plays a tutorial by tapping where its overlay points. `FollowTutorial` takes hold of the running
 * tutorial and, until that reference is empty, either collects from a video or has `PlayStep` see
 * one step through. `PlayStep` repeats `TapForTutorial` until the step's index changes or the
 * tutorial is gone; at the slow pace it first waits and shows the step to `look`.
 */
#include "driver/TutorialFollower.h"

#include "driver/Driver.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Button.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/overlay/TutorialOverlayView.h"
#include "tutorials/overlay/TutorialView.h"

namespace {

constexpr float SETTLING_SECONDS = 0.6f;
constexpr float DAWDLING_SECONDS = 25;
constexpr float LONGEST_STEP_SECONDS = 60;

const TutorialView& View() { return *TutorialManager::instance->tutorialView; }

bool IsSpotReady() {
    return View().clickableObject->Object().IsActive() || View().doubleClickable->Object().IsActive();
}

void PlayStep(Driver& game, const Ref<Tutorial>& tutorial, Pace pace, const std::function<void(const Step&)>& look) {
    // A copy, so that its name and its end can still be read once the tutorial has moved on or is
    // gone.
    const Step step = tutorial->CurrentStep();
    const int index = tutorial->stepIndex;
    const auto isOver = [&] { return !tutorial || tutorial->stepIndex != index; };
    // Set before the waits of the slow pace, so settling and dawdling use up part of the limit
    // too.
    const double deadline = Time::RealNow() + LONGEST_STEP_SECONDS;

    if (pace == Pace::SLOW) {
        if (step.HasSpot()) game.WaitUntil(IsSpotReady);
        const double settled = Time::RealNow() + SETTLING_SECONDS;
        game.WaitUntil([&] { return isOver() || Time::RealNow() >= settled; });
        if (isOver()) return;
        if (look) look(step);
        // Such a step asks for no tap, so there is nothing to do but wait for it to end.
        if (!step.HasSpot() && step.end != Step::End::TAP_ANYWHERE) return game.WaitUntil(isOver, LONGEST_STEP_SECONDS);
        game.Wait(DAWDLING_SECONDS);
    }
    // Checked before the first tap too: a step that ended while the player dawdled must not pass
    // its tap on to the next one.
    while (!isOver()) {
        if (Time::RealNow() > deadline) throw DriverError("the tutorial's step " + step.name + " does not end");
        TapForTutorial(game);
    }
}

/// The game stands still, and the tutorial with it, for as long as a video shows.
void WatchVideo(Driver& game) {
    game.WaitFor("House Advertisement/Collect");
    game.Tap("House Advertisement/Collect");
}

}  // namespace

void TapForTutorial(Driver& game) {
    const Step& step = TutorialManager::instance->currentTutorial->CurrentStep();
    const Vec2 spot = Screen::FromWorld(View().spotLight->Position());
    if (step.end == Step::End::DOUBLE_CLICK) return game.DoubleTap(spot);
    if (step.end == Step::End::CLICK) return game.Tap(spot);
    // A player who is shown something taps on it.
    const SceneObject& hand = *View().overlay->handGesture;
    game.Tap(step.action && hand.IsActive() ? Screen::FromWorld(hand.Position()) : Screen::Size() / 2.f);
}

void FollowTutorial(Driver& game, Pace pace, const std::function<void(const Step&)>& look) {
    game.WaitUntil(TutorialManager::IsRunning);
    // Held for the whole loop, so a tutorial that starts after this one is left to another call.
    const Ref<Tutorial> tutorial = TutorialManager::instance->currentTutorial;
    while (tutorial) game.IsVisible("House Advertisement") ? WatchVideo(game) : PlayStep(game, tutorial, pace, look);
}
