#include "driver/PreparedPlayer.h"
#include "driver/TutorialFollower.h"
#include "driver/players/TestPlayer.h"
#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/input/TapArea.h"
#include "framework/profile/PlayerManager.h"
#include "levels/LevelManager.h"
#include "play/boosters/BoostManager.h"
#include "play/customers/ComboManager.h"
#include "play/kitchen/CookingTool.h"
#include "play/shift/GamePlayManager.h"
#include "support/Counter.h"
#include "support/GameTest.h"
#include "tutorials/MapVisit.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/overlay/TutorialOverlayView.h"
#include "tutorials/overlay/TutorialView.h"

namespace {

using Play = std::function<void(Driver&)>;

struct Lesson {
    std::string name;
    /// Plays up to the tutorial's real trigger.
    Play reach;
    /// Checks what its replayed taps have done.
    Play check;
    /// Tells the showings of one tutorial apart.
    std::string occasion = {};
};

void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.name << lesson.occasion; }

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

void BurnAPuri(Driver& game) {
    PreparedPlayer{.level = 1, .shiftsWon = 1}.EnterShift(game);
    game.Tap("Puri Slot");
}

void StartsAShift(Driver& game) {
    game.WaitUntil([] { return GamePlayManager::instance; });
}

Play Serves(int dishes) {
    return [dishes](Driver&) {
        EXPECT_EQ(GamePlayManager::instance->dishServed, dishes);
        EXPECT_EQ(GamePlayManager::instance->numberOfFoodBurn, 0);
    };
}

void FillsTwoFryers(Driver& game) {
    for (const char* fryer : {"Fryer 0", "Fryer 1"})
        EXPECT_FALSE(game.Find(fryer).GetComponent<CookingTool>()->IsEmpty());
    EXPECT_EQ(Counter::Seated().size(), 1u);
}

void MakesACombo(Driver& game) {
    // Three dishes, and the lesson's own bonus.
    Serves(4)(game);
    EXPECT_GT(GamePlayManager::instance->totalCombo, 0);
    EXPECT_TRUE(ComboManager::instance->canTimeDown);
}

void LeavesACustomerWhoLikes(Driver& game) {
    game.Wait(1);
    const Ref<Customer> customer = Counter::Seated().at(0);
    EXPECT_LT(customer->Patience(), 1);
    for (const OrderItem dish : CustomersManager::instance->orders.front().orderItems) Counter::Offer(dish);
    game.WaitUntil([] { return GamePlayManager::instance->likesRecieved == 1; }, 3);
}

/// Everybody who was angry is patient again, and then waits like any other customer.
Play Treats(size_t customers, int (PlayerManager::*stock)() const, int left) {
    return [=](Driver& game) {
        EXPECT_EQ((*PlayerManager::instance.*stock)(), left);
        const std::vector<Ref<Customer>> treated = Counter::Seated();
        EXPECT_EQ(treated.size(), customers);
        game.Wait(1.1f);
        for (const Ref<Customer>& customer : treated) EXPECT_GT(customer->Patience(), 0.9f);
        game.WaitUntil([&] { return treated.back()->Patience() < 1; });
    };
}

Play GivesALollipop(int left) { return Treats(1, &PlayerManager::Lolipop, left); }
Play GivesAModak(int left) { return Treats(3, &PlayerManager::Dazzlers, left); }

void WinBeforeTheVideo(Driver& game) {
    PreparedPlayer{.level = 6, .shiftsWon = 1}.EnterShift(game);
    STEADY.Win(game);
}

void DoublesTheCoins(Driver& game) {
    const int before = PlayerManager::instance->SecondaryCurrency();
    game.Wait(1);
    EXPECT_EQ(PlayerManager::instance->SecondaryCurrency(), before + GamePlayManager::instance->coinsEarned);
}

void EmptiesTheFryer(Driver&) {
    EXPECT_TRUE(TutorialManager::instance->currentCookingTool->IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
}

const Lesson LESSONS[] = {
    {"FirstTime", OnMap({.level = 1}), StartsAShift},
    {"PlainPuriTutorial", InShift({.level = 1}), Serves(2)},
    {"FryTwoPuriTutorial", InShift({.level = 2}), FillsTwoFryers},
    {"SpicyWaterPuriTutorial", InShift({.level = 3}), Serves(1)},
    {"DishTutorial", InShift({.level = 4}), Serves(0)},
    {"OnionRecipeTutorial", InShift({.level = 5}), Serves(1)},
    {"ComboTutorial", InShift({.level = 6}), MakesACombo},
    {"DahipuriTutorial", InShift({.level = 6, .shiftsWon = 1}), Serves(1)},
    {"AdPushTutorial", WinBeforeTheVideo, DoublesTheCoins},
    {"DadamRecipeTutorial", InShift({.level = 7, .shiftsWon = 1, .upgradeLevel = 2}), Serves(1)},
    {"LikeTutorial", InShift({.level = 9}), LeavesACustomerWhoLikes},
    {"VadaPavTutorial", InShift({.level = 11}), Serves(1)},
    {"LolipopTutorial", InShift({.level = 12, .lollipops = 0}), GivesALollipop(0)},
    {"PavBhajiTutorial", InShift({.level = 13, .upgradeLevel = 1}), Serves(1)},
    {"ModakTutorial", InShift({.level = 20, .upgradeLevel = 1, .modaks = 0}), GivesAModak(0)},
    {"LolipopTutorial", InShift({.level = 22, .upgradeLevel = 2, .lollipops = 3}), GivesALollipop(2), "AtLevel22"},
    {"LolipopTutorial", InShift({.level = 28, .upgradeLevel = 2, .lollipops = 1}), GivesALollipop(0), "AtLevel28"},
    {"TheplaKhamanTutorial", InShift({.level = 31}), Serves(3)},
    {"LolipopTutorial", InShift({.level = 32, .upgradeLevel = 1, .lollipops = 0}), GivesALollipop(0), "AtLevel32"},
    {"ModakTutorial", InShift({.level = 59, .upgradeLevel = 2, .modaks = 3}), GivesAModak(2), "AtLevel59"},
    {"MilkShakeTutorial", InShift({.level = 61}), Serves(2)},
    {"CandyTutorial", InShift({.level = 68, .upgradeLevel = 1}), Serves(1)},
    {"TheplaKhamanTutorial", CookingInstantly({.level = 31, .upgradeLevel = 2}), Serves(3), "WithInstantCook"},
    {"CandyTutorial", CookingInstantly({.level = 68, .upgradeLevel = 2}), Serves(1), "WithInstantCook"},
    {"TutorialEight", BurnAPuri, EmptiesTheFryer},
};

// The map's lessons.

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

void WinsTheKey(Driver& game) {
    STEADY.Win(game);
    EXPECT_TRUE(LevelManager::instance->IsTicketCollected(5));
}

void CollectsLollipops(Driver& game) {
    EXPECT_EQ(PlayerManager::instance->Lolipop(), 5);
    EXPECT_TRUE(game.CanTap("Lollipop Popup/Close"));
}

void StartsAnActivity(Driver& game) {
    const int coins = PlayerManager::instance->SecondaryCurrency();
    game.WaitUntil([coins] { return PlayerManager::instance->SecondaryCurrency() == coins + 100; }, 200);
}

void BuysThePuriAndReturns(Driver& game) {
    EXPECT_EQ(PlayerManager::instance->GetUpgradeIndex("puri"), 1);
    game.WaitFor("Level Popup/Play");
    game.Tap("Level Popup/Play");
    STEADY.Win(game);
}

Play LeavesInTheShop(std::string itemId) {
    return [itemId](Driver& game) {
        EXPECT_EQ(PlayerManager::instance->GetUpgradeIndex(itemId), 0);
        game.Tap("Back");
        game.WaitFor("Level Popup/Play");
        EXPECT_FALSE(TutorialManager::instance->hasTutorial);
    };
}

Play WinsWith(BoosterType booster) {
    return [booster](Driver& game) {
        STEADY.Win(game);
        EXPECT_EQ(BoostManager::OwnedCountOf(booster), 1);
    };
}

const Lesson MAP_LESSONS[] = {
    {"KeyExplainationTutorial", ByWinning({.level = 6, .upgradeLevel = 2}), WinsTheKey},
    {"UILolipopTutorial", ByWinning({.level = 11, .upgradeLevel = 2}), CollectsLollipops},
    {"HappinessTutorial", ByWinning({.level = 21, .upgradeLevel = 2}), StartsAnActivity},
    {"UpgradePlainPuriTutorial", OnMap({.level = 3, .coins = 0}), BuysThePuriAndReturns},
    {"UpgradePlateToturial", MapVisit::AfterTheFirstCalendar, LeavesInTheShop("purip")},
    {"UpgradeFryerTutorial", MapVisit::AfterTheFirstKey, LeavesInTheShop("pfryer")},
    {"UpgradeColaGlassTutorial", OnMap({.level = 8, .coins = 0}), LeavesInTheShop("cola")},
    {"BoosterInstantCook", ByOpeningTheLevel({.level = 15, .upgradeLevel = 2}), WinsWith(BoosterType::InstantCook)},
    {"BoosterBurnProof", ByOpeningTheLevel({.level = 16, .upgradeLevel = 2}), WinsWith(BoosterType::BurnProof)},
    {"BoosterDoubleCoins", ByOpeningTheLevel({.level = 17, .upgradeLevel = 2}), WinsWith(BoosterType::DoubleCoin)},
};

/// Whether a press in the middle of the spot would reach a control of the game, were the overlay not there.
bool LiesOnAControl(Driver& game, const SceneObject& spot) {
    SceneObject& view = TutorialManager::instance->tutorialView->Object();
    const Vec2 middle = Screen::FromWorld(spot.Position());
    view.SetActive(false);
    const Ref<SceneObject> beneath = game.GetEngine().TargetAt(middle);
    view.SetActive(true);
    // A popup's veil takes taps too, but fills the screen.
    return beneath && beneath->GetComponent<TapArea>()->WorldRect().Size().x < Screen::View().Size().x / 2;
}

void CheckLayout(Driver& game, const Step& step) {
    SCOPED_TRACE(step.name);
    const TutorialView& view = *TutorialManager::instance->tutorialView;
    const TutorialOverlayView& overlay = *view.overlay;
    const Rect screen = Screen::View().Grown(0.01f);
    EXPECT_TRUE(!step.HasSpot() || !step.action || LiesOnAControl(game, *view.spotLight))
        << "the hot spot is beside its control";

    for (const auto& part : {overlay.messageBox, overlay.handGesture, overlay.arrowNotifiation}) {
        const Rect rect = part->WorldRect();
        EXPECT_TRUE(!part->IsActive() || (screen.Contains(rect.min) && screen.Contains(rect.max)))
            << part->name << " is cut off";
    }
    for (const auto& light : {view.spotLight, view.highLightObject, view.specialConstraintHighLight}) {
        if (!light->IsActive()) continue;
        EXPECT_TRUE(screen.Contains(light->Position())) << light->name << " is off the screen";
        EXPECT_FALSE(overlay.messageBox->IsActive() && overlay.messageBox->WorldRect().Overlaps(light->WorldRect()))
            << "the message covers " << light->name;
    }
}

void WinTheShift(Driver& game) {
    STEADY.Win(game);
    if (GamePlayManager::instance->mainConstraint != MainConstraint::CUSTOMERS) return;
    EXPECT_EQ(CustomersManager::instance->totalCustomersNotServed, 0);
    EXPECT_TRUE(Counter::Seated().empty()) << "the shift ended before its last customer";
}

class EveryTutorialTest : public testing::TestWithParam<Lesson> {
protected:
    static void PlayThrough(Pace pace, Vec2 window) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        const Lesson& lesson = GetParam();
        TestGame game({.window = window});
        lesson.reach(game);
        game.WaitUntil(TutorialManager::IsRunning);
        ASSERT_EQ(TutorialManager::instance->currentTutorial->ClassName(), lesson.name);

        FollowTutorial(game, pace, [&](const Step& step) { CheckLayout(game, step); });
        EXPECT_EQ(game.StoredInt(lesson.name), 1);
        lesson.check(game);
        if (GamePlayManager::instance && !GamePlayManager::instance->IsOver()) WinTheShift(game);
    }
};

TEST_P(EveryTutorialTest, EndsUnderTheFastestTaps) { PlayThrough(Pace::FAST, {1920, 1080}); }

TEST_P(EveryTutorialTest, WaitsForASlowPlayerAndFitsEveryScreen) {
    for (const Vec2& window : {Vec2(1920, 1080), Vec2(2400, 1080), Vec2(1024, 768)}) PlayThrough(Pace::SLOW, window);
}

INSTANTIATE_TEST_SUITE_P(, EveryTutorialTest, testing::ValuesIn(LESSONS), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Map, EveryTutorialTest, testing::ValuesIn(MAP_LESSONS), testing::PrintToStringParamName());

}  // namespace
