/*
 * Clears away whatever keeps the player from the game, one thing to a call, and offers the
 * campaign its taps with a pause after them. `AnswerInterruption` asks in a fixed order, and a
 * true result tells the caller to look at the screen afresh.
 */
#include "driver/campaign/Interruptions.h"

#include "driver/Checks.h"
#include "driver/Driver.h"
#include "tutorials/TutorialManager.h"

namespace {

constexpr float SETTLING_SECONDS = 1;

/// An interstitial ends by itself, and a video with its reward.
void SitThroughAdvertisement(Driver& game) {
    // Either outcome ends the wait; the tap that follows happens just for a video whose reward is
    // in reach.
    game.WaitUntil(
        [&] { return !game.IsVisible("House Advertisement") || game.CanTap("House Advertisement/Collect"); });
    ChooseIfReached(game, "House Advertisement/Collect");
}

bool AnswerCalendar(Driver& game) {
    if (game.IsVisible("Prize Card")) {
        Choose(game, "Prize Card");
    } else if (!game.IsVisible("Calendar")) {
        return false;
    } else if (!ChooseIfReached(game, "Calendar/Claim")) {
        // The calendar is there but cannot be claimed yet. Waiting counts as an answer, so the
        // caller comes back to it next turn.
        game.Wait(SETTLING_SECONDS);
    }
    return true;
}

}  // namespace

bool AnswerInterruption(Driver& game, Pace pace) {
    if (game.IsVisible("House Advertisement")) {
        SitThroughAdvertisement(game);
    } else if (IsLoading()) {
        game.Wait(SETTLING_SECONDS / 4);
    } else if (TutorialManager::IsRunning()) {
        FollowTutorial(game, pace);
        game.Frames();
    } else {
        return AnswerCalendar(game) || ChooseIfReached(game, "Rate Us Popup/Close");
    }
    return true;
}

void Choose(Driver& game, std::string_view name) {
    game.Tap(name);
    game.Wait(SETTLING_SECONDS);
}

bool ChooseIfReached(Driver& game, std::string_view name) {
    if (!game.CanTap(name)) return false;
    Choose(game, name);
    return true;
}
