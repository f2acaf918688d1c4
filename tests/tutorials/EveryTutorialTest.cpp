/*
 * Plays each showing of a tutorial by tapping what it asks for, and checks its layout at every
 * step, its stored completion and what the taps did to the game. A showing brings a fresh game to
 * its tutorial, `FollowTutorial` plays it, and the entry of `OUTCOMES` under the showing's title
 * judges the result. If that leaves a shift running, the shift is then won, to prove that the
 * lesson left it playable. The lessons that derive from `RecipeTutorial` are played a second way,
 * to see when control returns to the player.
 */
#include "driver/TutorialFollower.h"
#include "driver/players/TestPlayer.h"
#include "driver/tour/Showing.h"
#include "economy/upgrades/shop/ShopUpgradePopUp.h"
#include "economy/upgrades/shop/UpgradeUI.h"
#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/TapArea.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"
#include "framework/profile/PlayerManager.h"
#include "levels/LevelManager.h"
#include "levels/assembly/RestaurantLoader.h"
#include "play/boosters/BoostManager.h"
#include "play/customers/ComboManager.h"
#include "play/kitchen/CookingTool.h"
#include "play/shift/GamePlayManager.h"
#include "support/Counter.h"
#include "support/GameTest.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/kitchen/RecipeTutorial.h"
#include "tutorials/overlay/TutorialOverlayView.h"
#include "tutorials/overlay/TutorialView.h"

// googletest finds this by the type of its argument, so it must stand in the namespace of
// `Showing`, outside the unnamed one below. `PrintToStringParamName` makes test names of it, so
// titles must be unique and hold only letters, digits and underscores.
void PrintTo(const Showing& showing, std::ostream* out) { *out << showing.Title(); }

namespace {

using Play = std::function<void(Driver&)>;

void StartsAShift(Driver& game) {
    game.WaitUntil([] { return GamePlayManager::instance; });
}

// The count is exact, so a dish too many fails as well; `Serves(0)` is for a lesson that must end
// before anything is served.
Play Serves(int dishes) {
    return [dishes](Driver&) {
        EXPECT_EQ(GamePlayManager::instance->dishServed, dishes);
        EXPECT_EQ(GamePlayManager::instance->numberOfFoodBurn, 0);
    };
}

void FillsTwoFryers(Driver& game) {
    for (const char* fryer : {"Fryer 0", "Fryer 1"})
        EXPECT_FALSE(game.Find(fryer).GetComponent<CookingTool>()->IsEmpty());
    // The customer must still be there, since this lesson ends with the food in the fryers and not
    // with a dish served.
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
    // The second before this lets patience drop below full, which shows that the customer's clock
    // is running. Offering the whole first order must then earn the like within 3 seconds.
    const Ref<Customer> customer = Counter::Seated().at(0);
    EXPECT_LT(customer->Patience(), 1);
    for (const OrderItem dish : CustomersManager::instance->orders.front().orderItems) Counter::Offer(dish);
    game.WaitUntil([] { return GamePlayManager::instance->likesRecieved == 1; }, 3);
}

/// Everybody who was angry is patient again, and then waits like any other customer.
Play Treats(size_t customers, int (PlayerManager::*stock)() const, int left) {
    // Captures by value, because the function returned here outlives this call inside `OUTCOMES`.
    // `stock` is the getter of the treat that was given, and `left` what must remain of it.
    return [=](Driver& game) {
        EXPECT_EQ((*PlayerManager::instance.*stock)(), left);
        const std::vector<Ref<Customer>> treated = Counter::Seated();
        EXPECT_EQ(treated.size(), customers);
        game.Wait(1.1f);
        for (const Ref<Customer>& customer : treated) EXPECT_GT(customer->Patience(), 0.9f);
        // Patience has to fall below full again, or the treat would have stopped the customer's
        // clock for good.
        game.WaitUntil([&] { return treated.back()->Patience() < 1; });
    };
}

Play GivesALollipop(int left) { return Treats(1, &PlayerManager::Lolipop, left); }
Play GivesAModak(int left) { return Treats(3, &PlayerManager::Dazzlers, left); }

void DoublesTheCoins(Driver& game) {
    // The shift's coins are already in this balance, so the same amount must come once more: with
    // 40 earned, a balance of 500 has to become 540.
    const int before = PlayerManager::instance->SecondaryCurrency();
    game.Wait(1);
    EXPECT_EQ(PlayerManager::instance->SecondaryCurrency(), before + GamePlayManager::instance->coinsEarned);
}

void EmptiesTheFryer(Driver&) {
    EXPECT_TRUE(TutorialManager::instance->currentCookingTool->IsEmpty());
    // A lesson that changed the speed of time must have put it back, or the rest of the shift
    // would run at the wrong pace.
    EXPECT_EQ(Time::Scale(), 1);
}

void WinsTheKey(Driver& game) {
    STEADY.Win(game);
    EXPECT_TRUE(LevelManager::instance->IsTicketCollected(5));
}

void CollectsLollipops(Driver& game) {
    EXPECT_EQ(PlayerManager::instance->Lolipop(), 5);
    // Once it has sprung in.
    game.WaitFor("Lollipop Popup/Close", 1);
}

void StartsAnActivity(Driver& game) {
    const int coins = PlayerManager::instance->SecondaryCurrency();
    // Waits for the exact sum, so a reward of another size fails by running out of time.
    game.WaitUntil([coins] { return PlayerManager::instance->SecondaryCurrency() == coins + 100; }, 200);
}

void BuysThePuriAndReturns(Driver& game) {
    EXPECT_EQ(PlayerManager::instance->GetUpgradeIndex("puri"), 1);
    game.WaitFor("Level Popup/Play");
    // The lesson ends with the level's popup within reach, so the shift is started and won from
    // there with the new upgrade.
    game.Tap("Level Popup/Play");
    STEADY.Win(game);
}

/// The tap on what the hand points at, which ended the lesson, has offered that item's upgrade.
Play OffersTheUpgrade(std::string itemId, std::string itemName) {
    return [itemId, itemName](Driver& game) {
        // The offer must not have bought anything yet: the index is still 0, and closing the offer
        // leads back to the level's popup with no tutorial pending.
        EXPECT_EQ(PlayerManager::instance->GetUpgradeIndex(itemId), 0);
        game.WaitFor("Offer/Close");
        EXPECT_EQ(UpgradeUI::Current().shopUpgradePopup->itemNameText->text, itemName);
        game.Tap("Offer/Close");
        game.WaitFor("Back");
        game.Tap("Back");
        game.WaitFor("Level Popup/Play");
        EXPECT_FALSE(TutorialManager::instance->hasTutorial);
    };
}

Play WinsWith(BoosterType booster) {
    return [booster](Driver& game) {
        STEADY.Win(game);
        // Checked after the win, so that the count includes whatever the shift itself used up.
        EXPECT_EQ(BoostManager::OwnedCountOf(booster), 1);
    };
}

/// What the replayed taps of each showing must have done, by its title.
const std::map<std::string, Play> OUTCOMES = {
    {"FirstTime", StartsAShift},
    {"PlainPuriTutorial", Serves(2)},
    {"FryTwoPuriTutorial", FillsTwoFryers},
    {"SpicyWaterPuriTutorial", Serves(1)},
    {"DishTutorial", Serves(0)},
    {"OnionRecipeTutorial", Serves(1)},
    {"ComboTutorial", MakesACombo},
    {"DahipuriTutorial", Serves(1)},
    {"AdPushTutorial", DoublesTheCoins},
    {"DadamRecipeTutorial", Serves(1)},
    {"LikeTutorial", LeavesACustomerWhoLikes},
    {"VadaPavTutorial", Serves(1)},
    {"LolipopTutorial", GivesALollipop(0)},
    {"PavBhajiTutorial", Serves(1)},
    {"ModakTutorial", GivesAModak(0)},
    {"LolipopTutorialAtLevel22", GivesALollipop(2)},
    {"LolipopTutorialAtLevel28", GivesALollipop(0)},
    {"TheplaKhamanTutorial", Serves(3)},
    {"LolipopTutorialAtLevel32", GivesALollipop(0)},
    {"ModakTutorialAtLevel59", GivesAModak(2)},
    {"MilkShakeTutorial", Serves(2)},
    {"CandyTutorial", Serves(1)},
    {"BiryaniTutorial", Serves(2)},
    {"IdliTutorial", Serves(2)},
    {"MaisurMasalaTutorial", Serves(1)},
    {"FishTutorial", Serves(2)},
    {"BurgerTutorial", Serves(2)},
    {"TheplaKhamanTutorialWithInstantCook", Serves(3)},
    {"CandyTutorialWithInstantCook", Serves(1)},
    {"TutorialEight", EmptiesTheFryer},
    {"KeyExplainationTutorial", WinsTheKey},
    {"UILolipopTutorial", CollectsLollipops},
    {"HappinessTutorial", StartsAnActivity},
    {"UpgradePlainPuriTutorial", BuysThePuriAndReturns},
    {"UpgradePlateToturial", OffersTheUpgrade("purip", "Plates")},
    {"UpgradeFryerTutorial", OffersTheUpgrade("pfryer", "Fryers")},
    {"UpgradeColaGlassTutorial", OffersTheUpgrade("cola", "Cola")},
    {"BoosterInstantCook", WinsWith(BoosterType::InstantCook)},
    {"BoosterBurnProof", WinsWith(BoosterType::BurnProof)},
    {"BoosterDoubleCoins", WinsWith(BoosterType::DoubleCoin)},
};

/// Whether a press in the middle of the spot would reach a control of the game, were the overlay not there.
bool LiesOnAControl(Driver& game, const SceneObject& spot) {
    // The overlay would catch the press itself, so it is hidden while the engine is asked what
    // lies at that point, and shown again before anything is judged. No frame runs in between.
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
    // The margin of 0.01 keeps a part that touches the edge from failing through rounding.
    const Rect screen = Screen::View().Grown(0.01f);
    // Steps without a spot, or whose spot asks for no action, have no control to lie on and pass
    // here.
    EXPECT_TRUE(!step.HasSpot() || !step.action || LiesOnAControl(game, *view.spotLight))
        << "the hot spot is beside its control";

    // A rectangle lies on the screen if its lowest and highest corners do. Hidden parts may be
    // anywhere.
    for (const auto& part : {overlay.messageBox, overlay.handGesture, overlay.arrowNotifiation}) {
        const Rect rect = part->WorldRect();
        EXPECT_TRUE(!part->IsActive() || (screen.Contains(rect.min) && screen.Contains(rect.max)))
            << part->name << " is cut off";
    }
    // A light is judged by its centre, as its edge may reach beyond the screen, but no part of it
    // may lie under a visible message.
    for (const auto& light : {view.spotLight, view.highLightObject, view.specialConstraintHighLight}) {
        if (!light->IsActive()) continue;
        EXPECT_TRUE(screen.Contains(light->Position())) << light->name << " is off the screen";
        EXPECT_FALSE(overlay.messageBox->IsActive() && overlay.messageBox->WorldRect().Overlaps(light->WorldRect()))
            << "the message covers " << light->name;
    }
}

void WinTheShift(Driver& game) {
    STEADY.Win(game);
    // The checks below hold for a shift that ends with its customers; one with another limit can
    // end while some are still seated.
    if (GamePlayManager::instance->mainConstraint != MainConstraint::CUSTOMERS) return;
    EXPECT_EQ(CustomersManager::instance->totalCustomersNotServed, 0);
    EXPECT_TRUE(Counter::Seated().empty()) << "the shift ended before its last customer";
}

class EveryTutorialTest : public testing::TestWithParam<Showing> {
protected:
    // The steps depend on their order: the outcome is judged straight after the lesson, before
    // winning the shift changes the counts it looks at. The assertions leave this function alone,
    // so a caller that loops over windows goes on to the next one.
    static void PlayThrough(Pace pace, Vec2 window) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        const Showing& showing = GetParam();
        ASSERT_TRUE(OUTCOMES.contains(showing.Title())) << "no outcome for " << showing.Title();
        TestGame game({.window = window});
        showing.reach(game);
        // `reach` may return before the tutorial has opened, so its class is compared only once
        // one is running.
        game.WaitUntil(TutorialManager::IsRunning);
        ASSERT_EQ(TutorialManager::instance->currentTutorial->ClassName(), showing.name);

        FollowTutorial(game, pace, [&](const Step& step) { CheckLayout(game, step); });
        // The completion is stored under the class name and not the title, as several showings can
        // share one class.
        EXPECT_EQ(game.StoredInt(showing.name), 1);
        OUTCOMES.at(showing.Title())(game);
        // Some outcomes have won the shift themselves, and some lessons take place outside one, so
        // both cases are passed over.
        if (GamePlayManager::instance && !GamePlayManager::instance->IsOver()) WinTheShift(game);
    }
};

TEST_P(EveryTutorialTest, EndsUnderTheFastestTaps) { PlayThrough(Pace::FAST, {1920, 1080}); }

TEST_P(EveryTutorialTest, WaitsForASlowPlayerAndFitsEveryScreen) {
    // The shapes are 16:9, 20:9 and 4:3, so that parts placed from the edges are tried on wide and
    // narrow screens. Each gets a game of its own.
    for (const Vec2& window : {Vec2(1920, 1080), Vec2(2400, 1080), Vec2(1024, 768)}) PlayThrough(Pace::SLOW, window);
}

INSTANTIATE_TEST_SUITE_P(, EveryTutorialTest, testing::ValuesIn(Showing::All()), testing::PrintToStringParamName());

bool IsInTheKitchen(const SceneObject* object) {
    // Climbs from the object to its root, so anything nested in the restaurant counts, as does the
    // restaurant itself. Null gives false.
    for (; object; object = object->Parent())
        if (object == &RestaurantLoader::instance->Object()) return true;
    return false;
}

/// The showings of the lessons that teach a recipe in a kitchen.
std::vector<Showing> KitchenLessons() {
    std::vector<Showing> lessons;
    for (const Showing& showing : Showing::All()) {
        // Makes a component from the showing's class name just to ask for its base class, so a new
        // recipe lesson joins these tests without being listed here.
        const std::unique_ptr<Component> made = ComponentType::Named(showing.name)->create();
        if (dynamic_cast<RecipeTutorial*>(made.get())) lessons.push_back(showing);
    }
    return lessons;
}

using KitchenLessonTest = EveryTutorialTest;

/// Once a lesson has done its teaching, the kitchen is the player's at once: the first tap on a station and the pause
/// key reach the game, also while its last step, undimmed, still waits for the tap that ends it.
TEST_P(KitchenLessonTest, TheFirstTapOrKeyAfterItsTeachingReachesTheKitchen) {
    // Each way gets a new game, since the first tap or key ends the state that is being tested.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "the pause key" : "a tap on its first station");
        TestGame game;
        GetParam().reach(game);
        game.WaitUntil(TutorialManager::IsRunning);
        const Ref<Tutorial> lesson = TutorialManager::instance->currentTutorial;
        const auto spot = std::ranges::find_if(lesson->steps, [](const Step& step) { return step.HasSpot(); });
        ASSERT_NE(spot, lesson->steps.end());
        // Copied now, because the lesson may be gone by the time the station is tapped.
        const Target station = spot->target;
        // Up to its last step, and past that too when it still shows something.
        while (lesson && (lesson->stepIndex < std::ssize(lesson->steps) || lesson->CurrentStep().IsDimmed())) {
            // With 3 steps this taps while the index is 1 or 2 and stops at 3, unless that step is
            // dimmed. The frame after each tap lets the game act on it before the condition is
            // read again.
            TapForTutorial(game);
            game.Frames(1);
        }

        if (byKey) {
            game.Key(Key::ESCAPE);
            // Read with no wait in between, so a key that was swallowed or delayed by the lesson
            // fails.
            EXPECT_EQ(GamePlayManager::instance->currentGameState, GameState::PAUSE);
        } else {
            game.Tap(Screen::FromWorld(station.Bounds().value().Centre()));
            // Asks which object took the press, so a tap caught by the overlay fails even if the
            // lesson ends by it.
            EXPECT_TRUE(IsInTheKitchen(Input::PressedObject().Get()))
                << "the tap went to " << (Input::PressedObject() ? Input::PressedObject()->Path() : "nothing");
            // The same tap must also end a last step that was still waiting, within a second.
            game.WaitUntil([] { return !TutorialManager::IsRunning(); }, 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, KitchenLessonTest, testing::ValuesIn(KitchenLessons()), testing::PrintToStringParamName());

}  // namespace
