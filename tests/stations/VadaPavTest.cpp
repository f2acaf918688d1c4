/*
 * Runs the shop's two lines, vada pav and pav bhaji, through the same tests, and then checks what
 * is peculiar to one of them. A Line names the objects to tap, so one test body serves both: bread
 * goes on a plate, a filling cooks in the pan and joins the bread, and garnishes come last. Bread
 * has to be there before the pan is tapped, or the filling stays in the pan and burns. Several
 * tests throw food away and make it again, to see that pooled objects come back with their state
 * reset.
 */
#include "stations/vadapav/VadaPav.h"

#include "driver/players/TestPlayer.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/draw/SpriteRenderer.h"
#include "framework/tint/ColorLerpWithMainParent.h"
#include "play/boosters/BoostManager.h"
#include "play/kitchen/CookTimer.h"
#include "play/kitchen/FoodCookAlphaAnimation.h"
#include "play/shift/GamePlayManager.h"
#include "stations/vadapav/PavBhaji.h"
#include "support/KitchenTest.h"

namespace {

constexpr int ALL_OPEN = 24;
constexpr OrderItem JUICE{0, 0};

/// One of the shop's two lines, from bread to plate.
struct Line {
    std::string name;
    int food;
    // The pan is a full object name, while the plate is only the start of one: Dish adds a space
    // and a number, as in "Plate 0".
    std::string bread, filling, pan, plate, firstGarnish, secondGarnish;
    /// With both garnishes, before any upgrade.
    int price;
};

// GoogleTest finds this by its signature, and PrintToStringParamName makes the test's name from
// what it prints. A line's name must therefore be unique and free of spaces.
void PrintTo(const Line& line, std::ostream* out) { *out << line.name; }

const Line VADA_PAV{"VadaPav",     1, "Vada Pav Slot", "Vada Slot", "Vada Pan 0", "Plate", "Chutney Slot",
                    "Chilli Slot", 12};
const Line PAV_BHAJI{"PavBhaji",   2, "Pav Bhaji Slot", "Bhaji Slot", "Bhaji Pan 0", "Tray", "Onion Rings Slot",
                     "Lemon Slot", 13};

class VadaPavShop : public KitchenTest {
protected:
    void Cook(const Line& line) {
        game.Tap(line.filling);
        game.WaitUntil([&] { return !Tool(line.pan).isCooking; });
    }

    // The bread is tapped first, because the last tap moves the filling only if a bread without
    // one is waiting.
    void Assemble(const Line& line) {
        game.Tap(line.bread);
        Cook(line);
        game.Tap(line.pan);
    }

    // Gives an empty reference when nothing lies on the plate, which tests use to see that a dish
    // has gone.
    static Ref<FoodItem> Dish(const Line& line, int plate = 0) {
        return Station<ServingPlate>(line.plate + " " + std::to_string(plate)).currentFoodItem;
    }
};

class PavLine : public VadaPavShop, public testing::WithParamInterface<Line> {
protected:
    const Line& line = GetParam();

    CookingTool& Pan() const { return Tool(line.pan); }
    // The cast gives an empty reference if the pan's food is no Filling, so callers use it only
    // while a filling is in the pan.
    Ref<Filling> InPan() const { return Pan().currentFoodItem.As<Filling>(); }
    ParticleEffect& Effect(std::string_view name) const {
        return *Pan().Object().Find(name)->GetComponent<ParticleEffect>();
    }
};

INSTANTIATE_TEST_SUITE_P(Both, PavLine, testing::Values(VADA_PAV, PAV_BHAJI), testing::PrintToStringParamName());

TEST_P(PavLine, ADishIsServedOnlyOnceItMatchesTheOrder) {
    Open({.level = ALL_OPEN}, {{line.food, 3}});
    WaitForCustomers(1);
    Assemble(line);
    // Recipe 3 has both garnishes. With the second alone the dish must stay on its plate, and the
    // first then completes it.
    game.Tap(line.secondGarnish);
    TapOnce(line.plate + " 0");
    ASSERT_TRUE(Dish(line));

    game.Tap(line.firstGarnish);
    EXPECT_EQ(Dish(line)->dishCost, line.price);
    TapOnce(line.plate + " 0");
    EXPECT_FALSE(Dish(line));
    game.Wait(15);
    EXPECT_EQ(GamePlayManager::instance->dishServed, 1);
    EXPECT_EQ(GamePlayManager::instance->numberOfFoodBurn, 0) << "joining a dish ends the countdown";
}

TEST_P(PavLine, BareBreadTakesNoGarnishAndPleasesNobody) {
    Open({.level = ALL_OPEN}, {{line.food, 0}});
    WaitForCustomers(1);
    game.Tap(line.bread);
    game.Tap(line.firstGarnish);
    game.Tap(line.secondGarnish);
    TapOnce(line.plate + " 0");
    ASSERT_TRUE(Dish(line));
    EXPECT_TRUE(Dish(line)->ingredients.empty());
    EXPECT_EQ(game.TimesPlayed("put-in-plate"), 0);
}

TEST_P(PavLine, AFillingGoesToTheFirstBreadWithoutOne) {
    Open({.level = ALL_OPEN}, {JUICE});
    // This bread takes plate 0 and the one from Assemble takes plate 1, so the first filling ends
    // up on plate 0.
    game.Tap(line.bread);
    Assemble(line);
    // Both plates are taken by now, and so is the only pan after the first tap.
    game.Tap(line.bread);
    game.Tap(line.filling);
    game.Tap(line.pan);
    EXPECT_TRUE(Dish(line, 1)->ingredients.empty()) << "it is not cooked yet";
    // The pan is still taken, so the tap inside Cook adds nothing and only its wait matters. That
    // is why "frying" counts 2 and not 3.
    Cook(line);
    game.Tap(line.pan);
    EXPECT_EQ(game.TimesPlayed("frying"), 2);
    EXPECT_EQ(Dish(line, 0)->ingredients.size(), 1);
    EXPECT_EQ(Dish(line, 1)->ingredients.size(), 1);
}

TEST_P(PavLine, AFillingThatNoDishTakesBurnsAndNeedsADoubleTap) {
    Open({.level = ALL_OPEN}, {JUICE});
    Cook(line);
    game.Tap(line.pan);
    ASSERT_FALSE(Pan().isEmpty);
    EXPECT_TRUE(InPan()->burnEffect->IsEnabled());

    game.WaitUntil([this] { return Pan().isBurned; });
    EXPECT_TRUE(Effect("Smoke").IsEmitting());
    game.Tap(line.bread);
    // A bread is waiting this time, so it is the burning alone that keeps the filling in the pan.
    game.Tap(line.pan);
    EXPECT_TRUE(Dish(line)->ingredients.empty());

    game.Wait(0.3f);
    game.DoubleTap(line.pan);
    EXPECT_TRUE(Pan().isEmpty);
    EXPECT_FALSE(Effect("Smoke").IsEmitting());

    // The burnt one comes back from the pool as good as new.
    Cook(line);
    game.Tap(line.pan);
    const Ref<Filling> filling = Dish(line)->ingredients.at(0).As<Filling>();
    EXPECT_EQ(filling->spriteRenderer->sprite, filling->plateSprite);
    EXPECT_FALSE(filling->burnEffect->IsEnabled());
}

TEST_P(PavLine, WithBoostersAFillingIsReadyAtOnceAndSteamsOnWithoutAWarning) {
    PreparedPlayer{.level = ALL_OPEN, .knowsEverything = true}.Launch(game);
    BoostManager::instance->ActivateInstantCook();
    BoostManager::instance->ActivateNoBurnBoost();
    PreparedPlayer::StartShift(game, ALL_OPEN, EveryoneOrders({JUICE}));

    game.Tap(line.filling);
    game.Frames(1);
    EXPECT_FALSE(Pan().isCooking);
    game.Wait(25);
    EXPECT_FALSE(Pan().isBurned || InPan()->burnEffect->IsEnabled() || Pan().cookTimer->Object().IsActive());
    EXPECT_TRUE(Effect("Steam").IsEmitting());

    game.Tap(line.bread);
    game.Tap(line.pan);
    EXPECT_FALSE(Effect("Steam").IsEmitting());
    // The cast is empty for a vada, so this check applies to the pav bhaji line only.
    if (const Ref<Bhaji> bhaji = Dish(line)->ingredients.at(0).As<Bhaji>()) {
        EXPECT_FALSE(bhaji->foodCookAlphaAnimation->Object().IsActive()) << "no raw vegetables come along";
    }
}

TEST_P(PavLine, EveryRecipeCanBeMadeAndServed) {
    PreparedPlayer{.level = ALL_OPEN, .knowsEverything = true}.EnterShift(game, [this](LevelConfig& shift) {
        EveryoneOrders({})(shift);
        // EveryoneOrders is applied first for whatever else it sets up. Its orders are then
        // replaced by four, one for each recipe from 0 to 3.
        shift.orders.clear();
        for (int recipe = 0; recipe < 4; ++recipe) shift.orders.push_back(Order{{{line.food, recipe}}});
        shift.levelTarget = LevelTarget::DISHES;
        // With four orders and a target of four dishes, the shift is won only if every recipe gets
        // served.
        shift.targetValue = shift.constraintValue = 4;
    });
    STEADY.Win(game);
    EXPECT_EQ(GamePlayManager::instance->dishServed, 4);
}

TEST_F(VadaPavShop, TheOilBubblesHardAroundAVadaUntilItJoinsItsPav) {
    Open({.level = ALL_OPEN}, {JUICE});
    VadaCookingToolFX& fx = *Tool(VADA_PAV.pan).toolFX.As<VadaCookingToolFX>();
    const Ref<ParticleEffect> bubbles = StandIn(fx.effectFryingBubble, fx, "Other Bubbles");
    // Reads the effect anew on each call, so the same lambda gives the values before and after the
    // vada leaves the pan.
    const auto rate = [&] { return std::pair{bubbles->emissionRate, bubbles->playbackSpeed}; };
    Cook(VADA_PAV);
    EXPECT_EQ(rate(), std::pair(50.0f, 1.5f));
    game.Tap(VADA_PAV.bread);
    game.Tap(VADA_PAV.pan);
    ASSERT_EQ(Dish(VADA_PAV)->ingredients.size(), 1);
    EXPECT_EQ(rate(), std::pair(10.0f, 1.0f));
}

TEST_F(VadaPavShop, APavOpensOnceAndComesBackFromThePoolClosed) {
    // Upgrade level 1 selects the sprites at index 1 that are expected below.
    Open({.level = ALL_OPEN, .upgradeLevel = 1}, {JUICE});
    Assemble(VADA_PAV);
    const Ref<VadaPav> pav = Dish(VADA_PAV).As<VadaPav>();
    const Ref<SceneObject> top = pav->topPart;
    ASSERT_TRUE(top);
    EXPECT_EQ(top->GetComponent<SpriteRenderer>()->sprite, pav->pavTopParts.at(1));
    // The top has to be drawn above the filling, or the filling would cover it.
    EXPECT_GT(top->GetComponent<SpriteRenderer>()->sortingOrder, pav->ingredients.at(0)->GetSpriteOrderInLayerIndex());
    game.Tap("Chutney Slot");
    // A garnish must keep the top that is already there and not open the pav a second time.
    EXPECT_EQ(pav->topPart.Get(), top.Get());

    game.DoubleTap("Plate 0");
    game.Tap(VADA_PAV.bread);
    // Makes sure that the pool handed back the same pav. A new one would be closed anyway, and the
    // checks below would prove nothing.
    ASSERT_EQ(Dish(VADA_PAV).Get(), pav.Get());
    EXPECT_FALSE(pav->topPart || top->IsActive());
    EXPECT_EQ(pav->spriteRenderer->sprite, pav->plateClosePavSprites.at(1));
}

TEST_F(VadaPavShop, APavBhajiShowsItsOwnTrayOnlyOnTheWayToItsCustomer) {
    Open({.level = ALL_OPEN}, {{PAV_BHAJI.food, 0}});
    WaitForCustomers(1);
    Assemble(PAV_BHAJI);
    // Fetched before serving, because the dish can no longer be reached through the plate
    // afterwards.
    const Ref<SceneObject> ownTray = Dish(PAV_BHAJI)->thisPlate;
    EXPECT_FALSE(ownTray->IsActive());
    game.Tap("Tray 0");
    EXPECT_TRUE(ownTray->IsActive());
}

}  // namespace
