/*
 * Tests the coconut, masala aloo, dosa and medu vada stations. Three fixtures build a station by
 * hand inside an opened kitchen: they create bare scene objects, wire the references between them
 * and borrow food templates and sprites from stations already there. Each keeps its root object
 * inactive until the wiring is complete, then activates it. The tests call the station's methods
 * directly or tap the kitchen, and use game time to look into the middle of a batch. The last two
 * tests open a kitchen that has the real stations and build nothing.
 */
#include "engine/animation/ParticleEffect.h"
#include "engine/draw/Material.h"
#include "engine/draw/SpriteRenderer.h"
#include "framework/motion/MoveWithCurveOptimized.h"
#include "play/kitchen/Container.h"
#include "play/kitchen/CookTimer.h"
#include "play/kitchen/Ingredient.h"
#include "play/kitchen/ServingPlateHandler.h"
#include "play/shift/GamePlayManager.h"
#include "stations/coconut/Coconut.h"
#include "stations/dosa/Dosa.h"
#include "stations/kebab/Kebab.h"
#include "stations/masalaaloo/MasalaAloo.h"
#include "stations/meduvada/MeduVada.h"
#include "support/KitchenTest.h"

namespace {

// The cafe's stations, put up in the biryani house, whose shifts are there to play: its kebab stands in for the
// coconut water, its chicken for the masala aloo and its biryani for the dosa.
constexpr int LEVEL = 90 + 30;
// Customers order the dishes whose templates the hand-built stations borrow, so that what those
// stations hand out can be served.
constexpr OrderItem CHICKEN_BIRYANI{0, 1};
constexpr OrderItem KEBAB{2, 0};

class CafeStations : public KitchenTest {
protected:
    // The new object becomes a child of the given parent, so a part made under an inactive station
    // stays dormant until the station is activated.
    static Ref<SceneObject> Part(const char* name, SceneObject& parent) { return SceneObject::Create(name, &parent); }
};

// A cutter with a row of two places, a knife and a coconut. It cuts a batch as soon as it is
// active, so its tests begin with cooking under way.
class CoconutStand : public CafeStations {
protected:
    Ref<CoconutCutter> cutter;

    void SetUp() override {
        CafeStations::SetUp();
        Open({.level = LEVEL, .upgradeLevel = 2}, {KEBAB});
        const Ref<KebabGrill> grill = Kitchen().InSlot<KebabGrill>(7);

        const Ref<SceneObject> stand = Part("Coconut Stand", Kitchen().Object());
        // Components are added and their fields filled while the stand is off. The cutter starts
        // by itself, and must not do so before its row, animation and template are set.
        stand->SetActive(false);
        const Ref<CoconutDishHandler> row = Part("Coconut Row", *stand)->AddComponent<CoconutDishHandler>();
        for (int i = 0; i < 2; ++i)
            row->coconutDish.push_back(Part("Coconut", row->Object())->AddComponent<CoconutDish>());
        const Ref<CoconutCuttingAnimation> cut = stand->AddComponent<CoconutCuttingAnimation>();
        cut->knife = Part("Knife", *stand);
        cut->coconut = Part("Coconut", *stand);
        cut->coconutSprite = cut->coconut->AddComponent<SpriteRenderer>();
        // With the straight curve below, the knife's angle grows evenly from 0 to 90 over a batch.
        cut->knifeEndRotation = 90;
        cut->knifeCuttingCurve = Curve({{0, 0}, {1, 1}});
        cut->coconutEndPos = Vec2(0, 1);
        cut->coconutMoveCurve = Curve({{0, 0}, {1, 1}});

        cutter = stand->AddComponent<CoconutCutter>();
        cutter->coconutDishHandler = row;
        cutter->coconutCuttingAnimation = cut;
        // Row and cutter refer to each other, so this link can be set only once both exist.
        row->coconutCutter = cutter;
        cutter->timerPosition = stand;
        cutter->eatableTemplate = grill->eatableTemplate;
        // The waits in the tests are measured against these two seconds: one second is the middle
        // of a batch.
        cutter->cookTime = 2;
        // Set before the stand wakes, so that the dishes of the very first batch already carry
        // this cost.
        cutter->SetFoodItemCost(9);
        stand->SetActive(true);
    }

    // The handler's method returns how many places are empty, whatever its name suggests: 0 means
    // a full row, and 1 that one coconut has been served.
    int EmptyCoconuts() const { return cutter->coconutDishHandler->GetNoEmptyDishes(); }
};

TEST_F(CoconutStand, CutsForTheWholeRowUnaskedWithTheKnifeComingDownOverTheBatch) {
    game.Frames(1);
    ASSERT_TRUE(cutter->isCooking) << "it starts by itself";
    game.Wait(1);
    // After one of two seconds an even turn stands near 45 degrees. The wide bounds of 20 and 70
    // leave room for frame timing, but still rule out a knife that has not moved or has already
    // arrived.
    const float halfway = cutter->coconutCuttingAnimation->knife->LocalRotation();
    EXPECT_GT(halfway, 20);
    EXPECT_LT(halfway, 70);

    game.WaitUntil([&] { return !cutter->isCooking; });
    EXPECT_EQ(EmptyCoconuts(), 0);
    EXPECT_EQ(cutter->coconutDishHandler->coconutDish.at(0)->foodItem->dishCost, 9);
    EXPECT_FLOAT_EQ(cutter->coconutCuttingAnimation->knife->LocalRotation(), 0) << "back at rest";
    EXPECT_FLOAT_EQ(cutter->coconutCuttingAnimation->coconut->LocalPosition().y, 0);
}

TEST_F(CoconutStand, AnEndCalledDirectlyEndsTheRunningBatchSoThatTheNextServeStartsOneOfItsOwn) {
    WaitForCustomers(2);
    game.WaitUntil([&] { return EmptyCoconuts() == 0; });
    // Serves one coconut and, as a place is now empty, starts the next batch in the same call.
    cutter->GiveDish();
    ASSERT_TRUE(cutter->isCooking) << "the serve asks for more";
    game.Wait(1);
    // Ends the batch one second early. It has to fill the empty place as a normal end would, and
    // also stop the pending wait, which would otherwise fire during a later batch.
    cutter->OnCookingDone();
    EXPECT_FALSE(cutter->isCooking);
    EXPECT_EQ(EmptyCoconuts(), 0);
    // The next serve takes the coconut from the first place, so this one stays in the second and
    // must still be the same object after the refill.
    const Ref<FoodItem> kept = cutter->coconutDishHandler->coconutDish.at(1)->foodItem;

    cutter->GiveDish();
    EXPECT_EQ(GamePlayManager::instance->dishServed, 2);
    ASSERT_TRUE(cutter->isCooking);
    // Counted from the start of the batch that was cut short, its end was due at 2 seconds. The
    // new batch began at 1 and is due at 3. This wait of 1.5 leads to 2.5, past the old end and
    // before the new one, so a leftover timer would be caught here.
    game.Wait(cutter->cookTime * 0.75f);
    EXPECT_TRUE(cutter->isCooking) << "the batch that was cut short does not end this one";
    EXPECT_EQ(EmptyCoconuts(), 1);
    game.WaitUntil([&] { return !cutter->isCooking; });
    EXPECT_EQ(EmptyCoconuts(), 0);
    EXPECT_EQ(cutter->coconutDishHandler->coconutDish.at(1)->foodItem.Get(), kept.Get())
        << "a full place keeps its own";
}

// A maker that cooks portions and a container with three side plates that holds them. Clicking the
// maker starts a batch; clicking the container offers a portion to a dish on the serving plates.
class MasalaAlooStation : public CafeStations {
protected:
    Ref<MasalaAlooMaker> maker;
    Ref<MasalaAlooContainer> sidePlates;

    void SetUp() override {
        CafeStations::SetUp();
        Open({.level = LEVEL, .upgradeLevel = 1}, {CHICKEN_BIRYANI});
        // The borrowed chicken serves as the portion, because the biryani on the serving plates
        // accepts it as a topping.
        const Ref<Eatable> chicken = Kitchen().InSlot<Container>(4)->eatableTemplate;

        const Ref<SceneObject> station = Part("Masala Aloo", Kitchen().Object());
        station->SetActive(false);
        sidePlates = Part("Side Plates", *station)->AddComponent<MasalaAlooContainer>();
        sidePlates->eatableTemplate = chicken;
        // Ties the container to the kitchen's real serving plates, which is where a portion goes
        // when the container is clicked.
        sidePlates->servingPlateHandler = Kitchen().InSlot<ServingPlateHandler>(2);
        for (int i = 0; i < 3; ++i) {
            const Ref<MasalaAlooPlate> plate =
                Part("Side Plate", sidePlates->Object())->AddComponent<MasalaAlooPlate>();
            plate->HandleReferences(sidePlates->servingPlateHandler);
            sidePlates->masalaAlooPlate.push_back(plate);
        }
        const Ref<SceneObject> kadai = Part("Kadai", *station);
        maker = kadai->AddComponent<MasalaAlooMaker>();
        maker->masalaAlooTemplate = chicken;
        maker->masalaAlooContainer = sidePlates;
        // More than the container has: a batch fills what there is.
        maker->noOfDishGenerated = 5;
        maker->cover = Part("Cover", *kadai);
        maker->masala = Part("Masala", *kadai);
        maker->alooCookedSmoke = Part("Smoke", *kadai)->AddComponent<ParticleEffect>();
        maker->timerPosition = kadai;
        maker->cookTime = 2;
        station->SetActive(true);
        // Gives the station one frame to start up before a test clicks it.
        game.Frames(1);
    }

    // One entry per side plate in the container's order, true where a portion lies, so a failed
    // comparison shows which place differs.
    std::vector<bool> Filled() const {
        std::vector<bool> filled;
        for (const Ref<MasalaAlooPlate>& plate : sidePlates->masalaAlooPlate) filled.push_back(!plate->isEmpty);
        return filled;
    }

    // Returns with the portions already on the side plates, since the end of cooking also hands
    // them out.
    void CookABatch() {
        maker->OnClicked();
        game.WaitUntil([&] { return !maker->isCooking; });
    }
};

TEST_F(MasalaAlooStation, ABatchFillsEverySidePlateThatThereIsAndNeverBurns) {
    maker->OnClicked();
    EXPECT_TRUE(maker->isCooking && maker->cover->IsActive() && maker->masala->IsActive());
    EXPECT_TRUE(maker->cookTimer->Object().IsActive());
    // A click in the middle of a batch; the batch must still end as usual and fill each plate.
    maker->OnClicked();
    game.WaitUntil([&] { return !maker->isCooking; });

    EXPECT_EQ(Filled(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(maker->cover->IsActive() || maker->masala->IsActive());
    EXPECT_FALSE(maker->cookTimer->Object().IsActive());
    // Ample time after the end: the portions went to the side plates, so the maker holds nothing
    // that could burn.
    game.Wait(10);
    EXPECT_TRUE(maker->isEmpty && !maker->isBurned) << "it is idle at once, and ready for the next batch";
}

TEST_F(MasalaAlooStation, AContainerTapOffersOnlyTheFirstPortionAndABatchRefillsOnlyWhatIsEmpty) {
    CookABatch();
    const Ref<MasalaAlooPlate> second = sidePlates->masalaAlooPlate.at(1);
    // The kitchen has no biryani yet, so the portion finds no taker and has to stay on its side
    // plate.
    sidePlates->OnClickAction();
    EXPECT_EQ(Filled(), (std::vector<bool>{true, true, true})) << "no dish lies on a plate to take it";

    WaitForCustomers(1);
    // Cooks rice and moves it to a serving plate, so that there is a dish to accept a portion.
    game.Tap("Rice Slot");
    game.WaitUntil([] { return !Tool("Pot 0").isCooking; });
    game.Tap("Pot 0");
    ASSERT_EQ(DishOn("Plate 0"), "Biryani");

    sidePlates->OnClickAction();
    EXPECT_EQ(DishOn("Plate 0"), "Biryani Chicken");
    EXPECT_EQ(Filled(), (std::vector<bool>{false, true, true}));
    // The first side plate is empty now, so the second portion is offered. The dish already has
    // its chicken and refuses it, and the third portion must not be tried in its place.
    sidePlates->OnClickAction();
    EXPECT_EQ(Filled(), (std::vector<bool>{false, true, true})) << "the refused portion stays, and no other is tried";

    CookABatch();
    EXPECT_EQ(Filled(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(sidePlates->masalaAlooPlate.at(1).Get(), second.Get());
}

// Exercises the tawa's effects alone, without a cooking tool: the tests call the callbacks for
// start, cooked, burnt, served and thrown away themselves.
class Tawa : public CafeStations {
protected:
    Ref<DosaCookingToolFx> fx;
    Ref<FoodItem> dosa;

    void SetUp() override {
        CafeStations::SetUp();
        Open({.level = LEVEL}, {CHICKEN_BIRYANI});
        const Ref<SceneObject> tawa = Part("Tawa", Kitchen().Object());
        tawa->SetActive(false);
        fx = tawa->AddComponent<DosaCookingToolFx>();
        fx->cookingDosa = Part("Cooking Dosa", *tawa);
        fx->cookingDosa->AddComponent<SpriteRenderer>();
        fx->dosaMaterial = fx->cookingDosa->AddComponent<Material>();
        fx->cookingDosa->SetActive(false);
        // The fill runs from 0.2, a small blob of batter, to 1, fully spread. Between the two it
        // follows the curve below, which is a straight line here.
        fx->fill = Vec2(0.2f, 1);
        fx->fillCurve = Curve({{0, 0}, {1, 1}});
        const Ref<KebabGrill> grill = Kitchen().InSlot<KebabGrill>(7);
        // Three sprites borrowed from the kebab grill; they need only be told apart, since the
        // tests compare which of them is showing.
        fx->rawDosa = grill->kebabGrillFx->rawKebabSprite.at(0);
        fx->cookedDosa = grill->kebabGrillFx->cookedKebabSprite.at(0);
        fx->burntSprite = grill->kebabGrillFx->kebabContainerSprite.at(2);
        fx->cookingSmoke = Part("Smoke", *tawa)->AddComponent<ParticleEffect>();
        fx->burnSmoke = Part("Burn Smoke", *tawa)->AddComponent<ParticleEffect>();
        tawa->SetActive(true);
        dosa = Kitchen().InSlot<Container>(0)->eatableTemplate.As<FoodItem>();
    }

    float Fill() const { return fx->dosaMaterial->GetFloat(Material::FILL); }
    const Sprite& Picture() const { return fx->cookingDosa->GetComponent<SpriteRenderer>()->sprite; }
};

TEST_F(Tawa, TheBatterSpreadsOverTheCookTimeAndTheTawaIsReadyAgainOnceTheDosaLeaves) {
    fx->OnCookingStart(2, *dosa);
    EXPECT_TRUE(fx->cookingDosa->IsActive());
    EXPECT_EQ(Picture(), fx->rawDosa);
    // Half of the cook time gives 0.2 + 0.8 * 0.5 = 0.6, well inside the two bounds.
    game.Wait(1);
    EXPECT_GT(Fill(), 0.3f);
    EXPECT_LT(Fill(), 0.9f);
    // Brings the total to 2.5 seconds, past the cook time of 2, so the fill must have stopped at 1
    // and not run beyond it.
    game.Wait(1.5f);
    EXPECT_FLOAT_EQ(Fill(), 1) << "spread by the end of the cook time";

    fx->OnCooked(3);
    EXPECT_EQ(Picture(), fx->cookedDosa);
    fx->OnBurnt();
    EXPECT_EQ(Picture(), fx->burntSprite);

    fx->OnThrowInDustbinFx();
    EXPECT_FALSE(fx->cookingDosa->IsActive());
    EXPECT_FLOAT_EQ(Fill(), 0.2f) << "back at raw batter for the next";
}

TEST_F(Tawa, AServedDosaStopsTheSpreadingThereAndThen) {
    fx->OnCookingStart(2, *dosa);
    // A quarter of the cook time, when the fill is at about 0.2 + 0.8 * 0.25 = 0.4.
    game.Wait(0.5f);
    fx->OnItemPlateServed();
    // Had the spreading gone on after the serve, the fill would be near 0.8 by now. Staying at 0.2
    // shows that it was both reset and stopped.
    game.Wait(1);
    EXPECT_FALSE(fx->cookingDosa->IsActive());
    EXPECT_FLOAT_EQ(Fill(), 0.2f);
}

using VadaKadai = KitchenTest;

TEST_F(VadaKadai, AGoldenAndAPaleVadaBobInBubblingOilJustWhileABatchFries) {
    Open({.level = 90 + 70, .upgradeLevel = 2}, {{0, 0}});
    // The idli-dosa cafe's last slot.
    const MeduVadaFryer& fryer = *Kitchen().InSlot<MeduVadaFryer>(12);
    const Ref<SceneObject> fresh = fryer.meduVada->Object().Find("Fresh Vada");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fryer.meduVada->Object().GetComponent<SpriteRenderer>()->sprite->name, "idli-dosa/medu-vada-fried");
    EXPECT_EQ(fresh->GetComponent<SpriteRenderer>()->sprite->name, "idli-dosa/medu-vada-raw");
    // The two checks are not opposites: if the pale vada shows without bubbles, or the reverse,
    // both are false. Vada and oil therefore have to switch together.
    const auto frying = [&] { return fresh->IsActive() && fryer.bubbles->IsEmitting(); };
    const auto still = [&] { return !fresh->IsActive() && !fryer.bubbles->IsEmitting(); };
    EXPECT_TRUE(still());

    game.Tap("Vada Kadai Slot");
    ASSERT_TRUE(fryer.isCooking);
    EXPECT_TRUE(frying());
    game.WaitUntil([&] { return !fryer.isCooking; });
    EXPECT_TRUE(still());
    EXPECT_EQ(fryer.meduVadaDishHandler->GetNoEmptyDishes(), 0);
}

using CoconutWater = KitchenTest;

TEST_F(CoconutWater, TheStandSaysOnTheConsoleEachCoconutThatItCutsAndEachThatItPlaces) {
    Open({.level = 90 + 70, .upgradeLevel = 1}, {{2, 0}});
    const CoconutCutter& cutter = *Kitchen().Object().GetComponentInChildren<CoconutCutter>();
    ASSERT_EQ(cutter.coconutDishHandler->coconutDish.size(), 2u);
    // Filters the whole log since the start of the game, so the counts below add up over the
    // batches.
    const auto said = [&] {
        std::vector<std::string> lines;
        std::ranges::copy_if(game.log.Lines(), std::back_inserter(lines),
                             [](const std::string& line) { return line.find("Coconut") != std::string::npos; });
        return lines;
    };
    const std::vector<std::string> one = {"???? Coconut", "Coconut Served "};

    game.WaitUntil([&] { return !cutter.isCooking; });
    // Two places with two lines each. The order shows that a place is finished before the next one
    // begins.
    EXPECT_THAT(said(), testing::ElementsAre(one[0], one[1], one[0], one[1])) << "both places of the first batch";

    WaitForCustomers(1);
    game.Tap("Coconut Row");
    ASSERT_EQ(GamePlayManager::instance->dishServed, 1);
    ASSERT_TRUE(cutter.isCooking);
    game.WaitUntil([&] { return !cutter.isCooking; });
    // The 4 lines of the first batch plus 2 for the place refilled now; a coconut that was still
    // in its place adds none.
    EXPECT_EQ(std::ssize(said()), 6) << "the one place that was served";
}

}  // namespace
