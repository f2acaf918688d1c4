// The kitchens, and every way in which a shift pauses or ends.

#include <fmt/core.h>

#include "driver/players/KitchenWiring.h"
#include "driver/players/TestPlayer.h"
#include "driver/tour/Tour.h"
#include "driver/tour/Tourist.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "levels/data/LevelConfig.h"
#include "play/boosters/BoostManager.h"
#include "play/shift/GamePlayManager.h"
#include "stations/batch/BatchDish.h"

namespace {

using enum LevelTarget;
using enum MainConstraint;
using enum SpecialConstraint;

/// Long enough for what the player left on the stoves to burn.
constexpr float BURNING_SECONDS = 40;

/// Whether a dish of a row that a machine fills holds its food, which the player serves within a moment.
bool HoldsFood(Tourist& game, std::string_view dish) { return game.Find(dish).GetComponent<BatchDish>()->IsReady(); }

/// Plays on until the kitchen shows what it should.
void PlayUntil(Tourist& game, const std::function<bool(Tourist&)>& shows) {
    constexpr float MOST_SECONDS = 30;
    const double end = Time::Now() + MOST_SECONDS;
    STEADY.PlayUntil(game, [&] { return shows(game) || Time::Now() >= end; });
    if (!shows(game)) throw DriverError("the busy kitchen never showed what it should");
}

/// A restaurant in the middle of a shift at each of the three upgrade levels, as it waits, as it works, and once the
/// player has walked away from the stoves. The busy kitchen shows what `isBusy` looks for, if given.
Walk Kitchen(const std::string& name, int level, std::function<bool(Tourist&)> isBusy = {}) {
    return {"kitchen-" + name, [level, isBusy](Tourist& game) {
                for (int upgrades = 0; upgrades < 3; ++upgrades) {
                    PreparedPlayer{.level = level, .knowsEverything = true, .upgradeLevel = upgrades}.EnterShift(game);
                    game.Wait(20);
                    game.Look(fmt::format("upgrade-level-{}", upgrades));
                    STEADY.PlayFor(game, 15);
                    if (isBusy) PlayUntil(game, isBusy);
                    game.Look(fmt::format("upgrade-level-{}-busy", upgrades));
                    PutRawFoodOnEveryStove(game);
                    game.WaitUntil([] { return GamePlayManager::instance->numberOfFoodBurn > 0; }, BURNING_SECONDS);
                    game.Wait(3);
                    game.Look(fmt::format("upgrade-level-{}-burnt", upgrades));
                }
            }};
}

/// A short shift whose target is out of reach.
void EnterLostCause(Tourist& game, LevelTarget target, MainConstraint limit, SpecialConstraint rule, int offers) {
    const PreparedPlayer player{.level = 8, .knowsEverything = true, .gems = 0, .offers = offers};
    player.EnterShift(game, [=](LevelConfig& shift) {
        shift.levelTarget = target;
        shift.targetValue = 40;
        shift.mainConstraint = limit;
        shift.constraintValue = limit == TIME ? 30 : 2;
        shift.specialConstraint = rule;
    });
}

void Pause(Tourist& game) {
    PreparedPlayer{.level = 24, .knowsEverything = true, .lollipops = 4, .modaks = 2}.EnterShift(
        game,
        [](LevelConfig&) { BoostManager::instance->isInstantCook = BoostManager::instance->isPriceDoubler = true; });
    game.Wait(15);
    game.Press("Buttons/Modak");
    game.Film("treat", 3, 0.4f);
    game.Open("Buttons/Pause", "panel");
    game.Open("Back to Map", "leaving");
}

void Success(Tourist& game) {
    PreparedPlayer{.level = 8, .knowsEverything = true, .upgradeLevel = 2}.EnterShift(game);
    STEADY.Win(game);
    game.Film("panel", 5, 0.5f);
    game.Wait(5);
    game.Look("counted");
}

void OutOfTime(Tourist& game) {
    EnterLostCause(game, COINS, TIME, NO_CONSTRAINT, 1);
    game.LookAt("Extra Time/Use", "offer");
    game.Press("Extra Time/Close");
    game.LookAt("Try Again", "failed");
}

void OutOfCustomers(Tourist& game) {
    EnterLostCause(game, LIKES, CUSTOMERS, NO_CONSTRAINT, 0);
    game.LookAt("Extra Customers/Buy", "offer");
    game.Open("Extra Customers/Buy", "gem-packs");
}

Walk BrokenRule(std::string name, SpecialConstraint rule) {
    return {std::move(name), [rule](Tourist& game) {
                EnterLostCause(game, DISHES, CUSTOMERS, rule, 1);
                game.Tap("Puri Slot");
                if (rule == NO_DUSTBIN) {
                    game.Wait(6);
                    game.Choose("Fryer 0");
                    game.DoubleTap("Plate 0");
                }
                game.WaitUntil([] { return GamePlayManager::instance->IsOver(); }, 90);
                game.Film("broken", 1, 0.8f);
                game.LookAt("Second Chance/Use", "offer");
                game.Press("Second Chance/Close");
                game.LookAt("Try Again", "failed");
            }};
}

}  // namespace

std::vector<Walk> Tour::OfShifts() {
    return {
        Kitchen("pani-puri", 10),
        Kitchen("vada-pav", 30),
        Kitchen("gujarati", 60),
        Kitchen("ice-cream", 90),
        Kitchen("biryani", 120, [](Tourist& game) { return HoldsFood(game, "Kebab Plate 0"); }),
        Kitchen("idli-dosa", 160),
        Kitchen("fish-shack", 190),
        Kitchen("burgers", 220),
        Kitchen("noodle-bar", 250),
        Kitchen("bakery", 280, [](Tourist& game) { return HoldsFood(game, "Cake Plate 0"); }),
        {"pause", Pause},
        {"success", Success},
        {"out-of-time", OutOfTime},
        {"out-of-customers", OutOfCustomers},
        BrokenRule("no-burn", NO_BURN),
        BrokenRule("no-dustbin", NO_DUSTBIN),
        BrokenRule("no-customer-left", NO_CUSTOMER_LEFT),
    };
}
