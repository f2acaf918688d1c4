/*
 * Plays the campaign in turns. `Travel` launches the game and repeats `TakeTurn`, which notes what
 * is new, answers an interruption if there is one, and otherwise acts by the current scene: map,
 * shop or kitchen. `Itinerary` says where to go, the shopper what to buy, and `Audit` checks
 * restarts, gifts and the end. Little is remembered between turns: a few flags, the packages seen
 * and a count of turns without a win, which stops a journey that gets nowhere.
 */
#include "driver/campaign/Campaign.h"

#include <fmt/ranges.h>

#include <set>

#include "driver/Checks.h"
#include "driver/Driver.h"
#include "driver/MapMoves.h"
#include "driver/Sight.h"
#include "driver/campaign/Audit.h"
#include "driver/campaign/Interruptions.h"
#include "driver/campaign/Itinerary.h"
#include "driver/campaign/Shopper.h"
#include "driver/players/TestPlayer.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "framework/scenes/SceneHandler.h"
#include "levels/LevelManager.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/MapProgress.h"
#include "levels/map/RegionLayerData.h"
#include "levels/map/buttons/LevelButtonNew.h"
#include "levels/map/locks/KeyGate.h"
#include "levels/map/regions/NewWorld.h"
#include "play/shift/GamePlayManager.h"
#include "services/packages/AssetsManager.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialManager.h"

namespace {

// Counted in turns, and set back by a won shift alone. It has to cover the longest stretch between
// two wins, with its tutorials, purchases, locks, breaks and idle shifts.
constexpr int MOST_TURNS_WITHOUT_A_WIN = 1000;
/// Here the player lets a puri burn and walks away, shift after shift, until no life is left.
constexpr int IDLE_LEVEL = 9;
constexpr float SHARE_OF_WINS_BEFORE_A_BREAK = 0.2f;
/// A restart, lunch, a night and a weekend.
const std::vector<double> BREAK_HOURS{0, 1, 16, 16, 60};

/// Looks at the screen and does the next thing, so that nothing depends on what a tutorial or a restart has left open.
class Journey {
public:
    Journey(const Campaign& campaign, Driver& game)
        : campaign(campaign),
          game(game),
          itinerary(campaign.lastLevel, campaign.playsEveryShift),
          whims(game.options.seed) {}

    void Travel() {
        game.Start();
        while (!hasArrived) {
            // Counts before it acts, so 1000 turns may pass without a win and the next one throws.
            if (++turnsWithoutAWin > MOST_TURNS_WITHOUT_A_WIN)
                throw DriverError("the player is stuck" + Sight::Screenful());
            TakeTurn();
            ThrowIfErrorWasLogged(game);
        }
        // The last turn ended on the uncovered map, which is where this check has to be made.
        Audit::NothingWasMissed(game, campaign.lastLevel, packages);
    }

private:
    void TakeTurn() {
        // The game moves on before anything is read, so that a turn sees what the taps of the last
        // one led to.
        game.Frames();
        // Both notes come before the interruption is answered, because that may play a tutorial to
        // its end and leave nothing to note.
        NoteLesson();
        NotePackages();
        // The pace is drawn on each turn, even when nothing interrupts. One turn more or less
        // therefore shifts all later draws from `whims`, those for the breaks included.
        if (AnswerInterruption(game, whims.Range(0, 2) == 0 ? Pace::FAST : Pace::SLOW)) return;
        switch (Scenes::Current()) {
            case SceneHandler::START_SCENE: game.WaitFor("Play"); return Choose(game, "Play");
            case SceneHandler::MAP_SCENE: return OnMap();
            case SceneHandler::UPGRADE_SCENE: return InShop();
            case SceneHandler::RESTAURANT_SCENE: return InKitchen();
        }
    }

    void NoteLesson() {
        const Tutorial* lesson =
            TutorialManager::IsRunning() ? TutorialManager::instance->currentTutorial.Get() : nullptr;
        // An end is noted as well, as null, so that the next lesson counts as a change and is
        // told.
        if (lesson == lastLesson) return;
        lastLesson = lesson;
        if (lesson) campaign.tell("took the lesson " + lesson->ClassName());
    }

    /// The player starts with none, so each that loads has been downloaded.
    void NotePackages() {
        if (!AssetsManager::instance) return;
        for (const auto& [id, package] : AssetsManager::instance->_assetBundles) {
            // `insert` reports true just the first time, so a package that loads again after a
            // restart is not told twice. The set outlives the restarts and goes to the final
            // audit.
            if (packages.insert(id).second) campaign.tell("downloaded the restaurant " + id);
        }
    }

    void OnMap() {
        if (game.IsVisible("Gift Screen")) return ClaimGift();
        if (game.CanTap("No Lives Popup/Watch")) return RegainLives();
        if (game.CanTap("Level Popup/Play")) return AtLevelPopup();
        if (ChooseIfReached(game, "Open Popup/Open")) return campaign.tell("opened a lock");
        // The settings button stands for a bare map. If a press cannot reach it, something lies on
        // top that none of the lines above knew, and it has to go before a level can be tapped.
        if (!game.CanTap("HUD/Settings")) return CloseWhatIsOpen();

        const LevelSelectionView& map = LevelSelectionView::Current();
        // From here on the order is the route: levels first, then the lock or gift box behind
        // them, then the next region. When none of these is due, the journey is over. Levels count
        // from 1 and the buttons from 0, hence the 1 taken off.
        if (const std::optional<int> level = itinerary.NextLevel())
            return Visit(map.levelButtons.at(*level - 1)->Object());
        if (itinerary.IsGateDue()) return Visit(map.Gate()->Object());
        if (itinerary.IsNextRegionDue()) return GoToNextRegion();
        hasArrived = true;
    }

    void Visit(const SceneObject& place) {
        // Scrolled to first, as a place beyond the edge of the screen cannot be tapped.
        MapMoves::ScrollTo(game, place);
        game.Tap(place);
        game.Wait(1);
    }

    void GoToNextRegion() {
        const NewWorld* signpost = LevelSelectionView::Current().regionLayerData->newWorld.Get();
        if (!signpost) throw DriverError("the way on from this region is barred" + Sight::Screenful());
        Visit(signpost->Object());
        campaign.tell("went on to the next region");
    }

    void CloseWhatIsOpen() {
        // With no Close within reach, something may still be moving; the pause lets the next turn
        // look again.
        if (!ChooseIfReached(game, "Close")) game.Wait(0.5f);
    }

    void AtLevelPopup() {
        const int level = LevelSelectionView::Current().GetSelectedLevelIndex() + 1;
        // The popup may be open for another level than the one wanted. When no level is left, the
        // empty optional differs from any number, and the popup is closed as well.
        if (level != itinerary.NextLevel()) return Choose(game, "Level Popup/Close");
        Choose(game, WishBefore(level) ? "Level Popup/Kitchen" : "Level Popup/Play");
    }

    void ClaimGift() {
        Audit::ClaimGift(game);
        campaign.tell("opened a gift box");
    }

    /// A video the first time, and from then on a night's rest.
    void RegainLives() {
        campaign.tell("has no lives");
        // `exchange` hands back the old value: false the first time, which leads to the video, and
        // true from then on. Setting the flag also ends the idling at `IDLE_LEVEL`.
        if (std::exchange(hasRunOutOfLives, true)) return TakeBreak(16);
        Choose(game, "No Lives Popup/Watch");
    }

    void InShop() {
        if (!game.CanTap("Back")) return CloseWhatIsOpen();
        const std::optional<int> level = itinerary.NextLevel();
        // Asked anew on each turn in the shop, with the coins that are left, so the player goes on
        // buying until no wish remains and then goes back.
        const std::optional<Purchase> wish = level ? WishBefore(*level) : std::nullopt;
        if (!wish) return Choose(game, "Back");
        Buy(game, *wish);
        campaign.tell(fmt::format("bought an upgrade for {} coins", wish->cost));
    }

    void InKitchen() {
        // Comes first, because a shift that is over can neither be idled in nor played.
        if (GamePlayManager::instance->IsOver()) return LeaveShift();
        const int level = MapProgress::LevelNumber(LevelManager::instance->levelIndex);
        if (level == IDLE_LEVEL && !hasRunOutOfLives) return Idle();

        // Read before the shift is played, so that the line told afterwards names this shift even
        // if the result moves the index on.
        const int shift = LevelManager::instance->GetSubLevelIndex() + 1;
        const ShiftResult result = STEADY.Play(game);
        campaign.tell(
            fmt::format("{} level {} - {} with {}", result.isWon ? "won" : "lost", level, shift, result.score));
        if (result.isWon) turnsWithoutAWin = 0;
        // A lost shift brings no break and draws nothing. The break itself waits for `LeaveShift`,
        // which comes to it once no interruption is left over the result.
        isBreakDue = result.isWon && whims.Range(0.f, 1.f) < SHARE_OF_WINS_BEFORE_A_BREAK;
        // A tutorial may still come over the result.
        game.Wait(2);
    }

    // Wins nothing, so these turns add to the count that ends in "the player is stuck".
    void Idle() {
        ChooseIfReached(game, "Puri Slot");
        game.Wait(4);
    }

    void LeaveShift() {
        // Cleared as it is read, so that one win brings one break at most and the relaunched game
        // is played on.
        if (std::exchange(isBreakDue, false)) return TakeBreak(whims.Pick(BREAK_HOURS));
        if (!ChooseIfReached(game, "Great")) CloseWhatIsOpen();
    }

    void TakeBreak(double hours) {
        campaign.tell(fmt::format("came back after {} hours", hours));
        Audit::Relaunch(game, hours);
    }

    const Campaign& campaign;
    Driver& game;
    Itinerary itinerary;
    /// A stream of its own, so that the game's draws stay as they are.
    Random whims;
    int turnsWithoutAWin = 0;
    bool hasRunOutOfLives = false;
    bool isBreakDue = false;
    bool hasArrived = false;
    std::set<std::string> packages;
    /// Only compared, never followed: it may be gone.
    const Tutorial* lastLesson = nullptr;
};

}  // namespace

// The journey keeps references to this campaign and to the driver, which is sound because it lives
// no longer than this call.
void Campaign::Play(Driver& game) const { Journey(*this, game).Travel(); }
