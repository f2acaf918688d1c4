/*
 * Plays a shift the way a person would: look at the kitchen, ask `NextMove` what to do, tap it,
 * and let the game run for as long as the tap takes. Both ways in wait for the restaurant to load
 * and then use a fresh `Sitting`, which holds the wiring, the attention and the random slips for
 * that one stretch of play. `Play` goes on to the result popup, while `PlayUntil` and `PlayFor`
 * leave the shift where it stands.
 */
#include "driver/players/TestPlayer.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>

#include "driver/Checks.h"
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "driver/TutorialFollower.h"
#include "driver/players/NextMove.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "levels/assembly/RestaurantLoader.h"
#include "play/customers/Customer.h"
#include "play/customers/CustomersManager.h"
#include "play/hud/RestaurantUI.h"
#include "play/popups/GameOverPopUp_New.h"
#include "play/shift/GamePlayManager.h"
#include "play/shift/GameResultData.h"
#include "tutorials/TutorialManager.h"

namespace {

constexpr float LONGEST_SHIFT_SECONDS = 900;
/// With nothing to do, a player thinks again after this long.
constexpr float IDLE_SECONDS = 0.1f;

const GamePlayManager& Shift() { return *GamePlayManager::instance; }

// Coins are the fallback for every target other than dishes and likes.
int Score() {
    if (Shift().levelTarget == LevelTarget::DISHES) return Shift().dishServed;
    return Shift().levelTarget == LevelTarget::LIKES ? Shift().likesRecieved : Shift().coinsEarned;
}

/// One player at one shift.
class Sitting {
public:
    Sitting(const TestPlayer& player, Driver& game)
        : player(player), game(game), attention(kitchen, player.secondsToNotice), slips(game.options.seed) {}

    ShiftResult Play() {
        const double start = Time::Now();
        PlayUntil([] { return false; });
        // Taken before `AwaitResult`, so the time until the popup shows is not counted.
        result.seconds = static_cast<float>(Time::Now() - start);
        // Only a broken rule stops the clock before the result shows.
        result.brokeRule = Time::Scale() == 0 && !Shift().IsEndFinal();
        AwaitResult();
        return result;
    }

    void PlayUntil(const std::function<bool()>& isEnough) {
        // Uses the real clock, because game time stands still while the time scale is zero and
        // would never reach a deadline.
        const double deadline = Time::RealNow() + LONGEST_SHIFT_SECONDS;
        // The condition is checked between turns only, so play can run past it by the length of
        // one turn.
        while (!Shift().IsOver() && !isEnough()) {
            if (Time::RealNow() > deadline) throw DriverError("the shift does not end");
            TakeTurn();
        }
    }

private:
    void TakeTurn() {
        // A tutorial dictates the taps, so neither `NextMove` nor the slips have a say while it
        // runs.
        if (TutorialManager::IsRunning()) return FollowTutorial(game, Pace::FAST);
        attention.Watch();
        const bool mayUseDustbin = Shift().specialConstraint != SpecialConstraint::NO_DUSTBIN;
        std::optional<Move> move = NextMove(kitchen, attention, mayUseDustbin);
        if (!move) return Watch(IDLE_SECONDS);
        // A share of 0 never slips, as no draw lies below it; 0.05 slips about once in twenty
        // moves. The replacement is a single tap, even where a double tap was meant, and may hit
        // the intended control by chance.
        if (slips.Range(0.f, 1.f) < player.wrongTaps) move = Move{&*slips.Pick(kitchen.controls)};
        Make(*move);
    }

    void Make(const Move& move) {
        const std::optional<Vec2> point = Sight::ReachOf(*move.control);
        if (!point) return Watch(IDLE_SECONDS);
        const double start = Time::RealNow();
        move.isDoubleTap ? game.DoubleTap(*point) : game.Tap(*point);
        // The time that the tap itself took is deducted. A double tap at 0.4 seconds per tap that
        // took 0.1 leaves 0.7 to watch.
        Watch((move.isDoubleTap ? 2 : 1) * player.secondsPerTap - static_cast<float>(Time::RealNow() - start));
    }

    void Watch(float seconds) {
        // A tap that took longer than its share gives zero or negative frames, and the loop is
        // skipped.
        for (long frames = std::lround(seconds / Driver::FRAME_SECONDS); frames > 0 && !Shift().IsOver(); --frames) {
            attention.Watch();
            game.Frames();
        }
        // Sampled once after each pause, even one without frames. Turns spent in a tutorial do not
        // get here.
        for (const Ref<Customer>& customer : CustomersManager::instance->SeatedCustomers()) {
            result.lowestPatience = std::min(result.lowestPatience, customer->Patience());
        }
    }

    void AwaitResult() {
        game.WaitUntil([] { return RestaurantUI::Current().gameOverPopUp->blackScreen->IsActive(); });
        result.isWon = Shift().gameResultData->isWon && Shift().IsEndFinal();
        result.score = Score();
        result.coins = Shift().coinsEarned;
    }

    const TestPlayer& player;
    Driver& game;
    // Must stay declared before `attention`, which is constructed from it: members are initialised
    // in the order of their declaration.
    const KitchenWiring kitchen = KitchenWiring::Read();
    Attention attention;
    /// A stream of its own, so that the game's draws stay as they are.
    Random slips;
    ShiftResult result;
};

}  // namespace

void ShiftResult::Describe(Fields& fields) { FIELDS(isWon, brokeRule, score, coins, seconds, lowestPatience); }

ShiftResult TestPlayer::Play(Driver& game) const {
    game.WaitUntil([] { return RestaurantLoader::instance && !IsLoading(); });
    return Sitting(*this, game).Play();
}

void TestPlayer::PlayFor(Driver& game, float seconds) const {
    const double end = Time::Now() + seconds;
    // The end is fixed before `PlayUntil` waits for loading, so game time that passes meanwhile
    // counts towards it.
    PlayUntil(game, [end] { return Time::Now() >= end; });
}

void TestPlayer::PlayUntil(Driver& game, const std::function<bool()>& isEnough) const {
    game.WaitUntil([] { return RestaurantLoader::instance && !IsLoading(); });
    // Each call starts with new attention and the same seed, so a second call repeats the draws
    // for slips from the beginning.
    Sitting(*this, game).PlayUntil(isEnough);
}

void TestPlayer::Win(Driver& game) const {
    const ShiftResult result = Play(game);
    if (result.isWon) return;
    throw DriverError(fmt::format("{} lost the shift {}", name,
                                  result.brokeRule ? "by its rule" : fmt::format("with a score of {}", result.score)));
}
