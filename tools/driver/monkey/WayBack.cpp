/*
 * Steers the game back to a level in small steps, each of which looks at the screen afresh and
 * makes at most one kind of move. The work has two stages, told apart by hasScrolled: first the
 * map must be seen to move under a drag, then a level is opened and started. Find ends in the
 * restaurant scene, or throws when the steps or the vain drags run out.
 */
#include "driver/monkey/WayBack.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>

#include "driver/Checks.h"
#include "driver/Driver.h"
#include "driver/MapMoves.h"
#include "driver/Sight.h"
#include "driver/TutorialFollower.h"
#include "economy/lives/EnergyManager.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Scheduler.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/SceneHandler.h"
#include "framework/scenes/UIManager.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/RegionLayerData.h"
#include "levels/map/buttons/LevelButtonNew.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/overlay/TutorialView.h"

namespace {

// With the pause below this allows 600 * 0.4 = 240 seconds of waiting between steps, besides what
// the steps themselves take.
constexpr int MOST_STEPS = 600;
constexpr float STEP_SECONDS = 0.4f;
/// A popup that is on its way may hold the map for a moment.
constexpr int MOST_VAIN_DRAGS = 5;

/// The names of the controls that lead towards the map, the likeliest first.
constexpr std::array WAYS_OUT{"Leave", "Back to Map", "Great", "Claim",     "Collect", "Cancel", "No",
                              "Close", "Close Shop",  "Back",  "Try Again", "OK",      "Pause",  "Play"};

class WayBack {
public:
    WayBack(Driver& game, Random& random) : game(game), random(random) {}

    void Find() {
        for (int step = 0; step < MOST_STEPS; ++step) {
            // A shift that was already running at the start does not count: without a scrolled map
            // behind it, the steps lead out of it first.
            if (hasScrolled && IsInScene(SceneHandler::RESTAURANT_SCENE)) return;
            // A loading screen gets no taps, unless a modal has come up that may need an answer.
            if (!IsLoading() || Scheduler::Current().Modal()) TakeStep();
            game.Wait(STEP_SECONDS);
            if (!game.IsRunning()) Fail("the game has quit");
        }
        Fail(hasScrolled ? "no level can be started" : "there is no way back to the map");
    }

private:
    // The order matters: a tutorial goes before the map, and the map before any popup. A level
    // popup is played only once the map has scrolled; until then TakeWayOut deals with it, and
    // tries "Close" before "Play".
    void TakeStep() {
        if (FollowTutorial()) return;
        if (const Ref<SceneObject> level = UncoveredLevel()) return UseMap(level);
        if (hasScrolled && (TapIfReached("Level Popup/Play") || BegForLife())) return;
        TakeWayOut();
    }

    bool FollowTutorial() {
        // A modal is left to the other moves, even while a tutorial runs.
        if (!TutorialManager::IsRunning() || Scheduler::Current().Modal()) return false;
        if (!TutorialManager::instance->tutorialView->Object().IsActive()) return false;
        TapForTutorial(game);
        return true;
    }

    /// When nothing lies over the map, the furthest level that has a shift left, or else the last.
    Ref<SceneObject> UncoveredLevel() {
        // The settings button serves as the probe: if it cannot be tapped, something is taken to
        // cover the map.
        if (!UIManager::instance->mainUI || !game.CanTap("HUD/Settings")) return nullptr;
        const auto& buttons = LevelSelectionView::Current().levelButtons;
        const auto furthest = std::find_if(buttons.rbegin(), buttons.rend(), [](const Ref<LevelButtonNew>& button) {
            return button && button->currentType == LevelButtonNew::LevelType::CURRENT;
        });
        return &(furthest == buttons.rend() ? buttons.front() : *furthest)->Object();
    }

    void UseMap(const Ref<SceneObject>& level) {
        if (Time::Scale() != 1) Fail("time stands still on the map");
        const std::optional<Vec2> point = Sight::ReachOf(*level);
        // Even a level within reach is not tapped before the map has scrolled once, so every way
        // back tests the drag.
        if (hasScrolled && point) return game.Tap(*point);

        // Read before the drag, since only a changed position proves that the map moved. Once it
        // has scrolled, the drag aims to bring the level to x = 0, at most 10 units at a time: a
        // level at 23 needs drags of 10, 10 and 3. Before that, drags of 2 and -2 take turns.
        const float before = level->Position().x;
        // At one of its ends the map moves only the other way.
        DragMap(hasScrolled ? before : vainDrags % 2 == 0 ? 2 : -2);
        if (level && level->Position().x != before) {
            // A level that is gone after the drag lands in the other branch and counts as a vain
            // drag.
            hasScrolled = true;
        } else if (++vainDrags > MOST_VAIN_DRAGS) {
            Fail(hasScrolled ? "the next level cannot be reached" : "the map does not scroll");
        }
    }

    /// Leftwards by so many world units, as far as one drag goes.
    void DragMap(float units) { MapMoves::Scroll(game, std::clamp(units, -10.f, 10.f) * PIXELS_PER_UNIT); }

    // Returns false while lives are left, so that the step goes on to a way out. After the wait,
    // "Collect" is for a later step, which finds it among WAYS_OUT.
    bool BegForLife() {
        if (EnergyManager::EnergyAmount() > 0) return false;
        if (!TapIfReached("No Lives Popup/Watch")) return false;
        game.WaitFor("House Advertisement/Collect", 60);
        return true;
    }

    void TakeWayOut() {
        for (const char* name : WAYS_OUT) {
            // A draw of 0 passes a name over, so one control that leads in circles cannot take
            // every step. The draw comes before the look at the screen and uses up a random number
            // for each name tried; swapping the two would change what a seed replays.
            if (random.Range(0, 10) > 0 && TapIfReached(name)) return;
        }
        // What has no button goes at a tap, or by itself.
        game.Tap(Screen::FromWorld({0, 0}));
    }

    bool TapIfReached(std::string_view name) {
        for (const Ref<SceneObject>& control : Sight::Named(name)) {
            const std::optional<Vec2> point = Sight::ReachOf(*control);
            // Several controls may share a name, and a covered one must not hide another that can
            // be reached.
            if (!point) continue;
            Log::Info("monkey: frame {}: heads back by {}", Time::Frame(), control->Path());
            game.Tap(*point);
            return true;
        }
        return false;
    }

    [[noreturn]] void Fail(std::string_view problem) {
        // Once the game has quit, the message goes out without a description of the screen.
        if (!game.IsRunning()) throw DriverError(std::string(problem));
        throw DriverError(fmt::format("dead end: {}{}", problem, Sight::Screenful()));
    }

    Driver& game;
    Random& random;
    bool hasScrolled = false;
    // Counted over the whole way back and not reset by a drag that works; the sixth vain one
    // fails.
    int vainDrags = 0;
};

}  // namespace

void FindWayBackAndStartLevel(Driver& game, Random& random) { WayBack(game, random).Find(); }
