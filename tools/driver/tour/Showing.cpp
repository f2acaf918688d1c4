#include "driver/tour/Showing.h"

#include "driver/Driver.h"
#include "driver/MapVisit.h"
#include "driver/PreparedPlayer.h"
#include "driver/players/TestPlayer.h"
#include "play/boosters/BoostManager.h"

namespace {

using Play = std::function<void(Driver&)>;

Play OnMap(PreparedPlayer player) {
    return [player](Driver& game) {
        player.Launch(game);
        game.WaitFor("Play");
        game.Tap("Play");
    };
}

Play InShift(PreparedPlayer player) {
    return [player](Driver& game) { player.EnterShift(game); };
}

Play CookingInstantly(PreparedPlayer player) {
    return [player](Driver& game) {
        player.EnterShift(game, [](LevelConfig&) { BoostManager::instance->isInstantCook = true; });
    };
}

Play ByWinning(PreparedPlayer player) {
    return [player](Driver& game) {
        player.EnterShift(game);
        STEADY.Win(game);
        MapVisit::LeaveTheWonShift(game);
    };
}

Play ByOpeningTheLevel(PreparedPlayer player) {
    return [player](Driver& game) {
        MapVisit::Begin(game, player);
        game.Tap("Level " + std::to_string(player.level));
    };
}

void BurnAPuri(Driver& game) {
    PreparedPlayer{.level = 1, .shiftsWon = 1}.EnterShift(game);
    game.Tap("Puri Slot");
}

void WinBeforeTheVideo(Driver& game) {
    PreparedPlayer{.level = 6, .shiftsWon = 1}.EnterShift(game);
    STEADY.Win(game);
}

}  // namespace

const std::vector<Showing>& Showing::All() {
    static const std::vector<Showing> SHOWINGS = {
        {"FirstTime", OnMap({.level = 1})},
        {"PlainPuriTutorial", InShift({.level = 1})},
        {"FryTwoPuriTutorial", InShift({.level = 2})},
        {"SpicyWaterPuriTutorial", InShift({.level = 3})},
        {"DishTutorial", InShift({.level = 4})},
        {"OnionRecipeTutorial", InShift({.level = 5})},
        {"ComboTutorial", InShift({.level = 6})},
        {"DahipuriTutorial", InShift({.level = 6, .shiftsWon = 1})},
        {"AdPushTutorial", WinBeforeTheVideo},
        {"DadamRecipeTutorial", InShift({.level = 7, .shiftsWon = 1, .upgradeLevel = 2})},
        {"LikeTutorial", InShift({.level = 9})},
        {"VadaPavTutorial", InShift({.level = 11})},
        {"LolipopTutorial", InShift({.level = 12, .lollipops = 0})},
        {"PavBhajiTutorial", InShift({.level = 13, .upgradeLevel = 1})},
        {"ModakTutorial", InShift({.level = 20, .upgradeLevel = 1, .modaks = 0})},
        {"LolipopTutorial", InShift({.level = 22, .upgradeLevel = 2, .lollipops = 3}), "AtLevel22"},
        {"LolipopTutorial", InShift({.level = 28, .upgradeLevel = 2, .lollipops = 1}), "AtLevel28"},
        {"TheplaKhamanTutorial", InShift({.level = 31})},
        {"LolipopTutorial", InShift({.level = 32, .upgradeLevel = 1, .lollipops = 0}), "AtLevel32"},
        {"ModakTutorial", InShift({.level = 59, .upgradeLevel = 2, .modaks = 3}), "AtLevel59"},
        {"MilkShakeTutorial", InShift({.level = 61})},
        {"CandyTutorial", InShift({.level = 68, .upgradeLevel = 1})},
        {"TheplaKhamanTutorial", CookingInstantly({.level = 31, .upgradeLevel = 2}), "WithInstantCook"},
        {"CandyTutorial", CookingInstantly({.level = 68, .upgradeLevel = 2}), "WithInstantCook"},
        {"TutorialEight", BurnAPuri},
        {"KeyExplainationTutorial", ByWinning({.level = 6, .upgradeLevel = 2})},
        {"UILolipopTutorial", ByWinning({.level = 11, .upgradeLevel = 2})},
        {"HappinessTutorial", ByWinning({.level = 21, .upgradeLevel = 2})},
        {"UpgradePlainPuriTutorial", OnMap({.level = 3, .coins = 0})},
        {"UpgradePlateToturial", MapVisit::AfterTheFirstCalendar},
        {"UpgradeFryerTutorial", MapVisit::AfterTheFirstKey},
        {"UpgradeColaGlassTutorial", OnMap({.level = 8, .coins = 0})},
        {"BoosterInstantCook", ByOpeningTheLevel({.level = 15, .upgradeLevel = 2})},
        {"BoosterBurnProof", ByOpeningTheLevel({.level = 16, .upgradeLevel = 2})},
        {"BoosterDoubleCoins", ByOpeningTheLevel({.level = 17, .upgradeLevel = 2})},
    };
    return SHOWINGS;
}
