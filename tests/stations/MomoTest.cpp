/*
 * Builds momo dishes, a steamer and a sauce container by hand in a running shift and drives them
 * by direct calls instead of taps on the screen. A test opens its shift before it makes a dish,
 * because dishes and sauce both come from the FoodManager instance. The results are read from the
 * dishes' food and from the counts that TimesPlayed returns.
 */
#include "engine/scene/Templates.h"
#include "levels/data/Recipe.h"
#include "play/kitchen/FoodManager.h"
#include "play/kitchen/Ingredient.h"
#include "play/shift/GamePlayManager.h"
#include "stations/momo/Momo.h"
#include "support/Counter.h"
#include "support/KitchenTest.h"

using namespace Counter;

namespace {

/// Momo dishes and a steamer set beside the puri counter, whose puris and spicy water stand in for momos and sauce.
class MomoDishes : public KitchenTest {
protected:
    static MomoDish& NewDish(int index, bool full) {
        MomoDish& dish = *SceneObject::Create("Momo Dish " + std::to_string(index))->AddComponent<MomoDish>();
        dish.dishOrder = 10;
        if (full) dish.LoadDish(*FoodManager::instance->GetDish(PURI));
        return dish;
    }

    static Ref<Ingredient> SauceTemplate() {
        return FoodManager::instance->GetFood(PURI.foodID)->recipes.at(ONION_PURI.reciepeIndex)->ingredients.at(1);
    }
    // Spawns a fresh helping on each call, since AddIngredient is given an ingredient itself,
    // while the container is given only the template.
    static Ref<Ingredient> Sauce() { return Pool::Spawn(SauceTemplate()); }
};

TEST_F(MomoDishes, SauceGoesToTheFirstMomoInTheSteamersOrderThatTakesIt) {
    Open({.level = 8}, {COLA});
    const Ref<SceneObject> machine = SceneObject::Create("Momo Steamer");
    machine->SetActive(false);
    MomoSteamer& steamer = *machine->AddComponent<MomoSteamer>();
    steamer.momoDish = {&NewDish(0, false), &NewDish(1, true), &NewDish(2, true)};

    const Ref<SceneObject> bottle = SceneObject::Create("Sauce Bottle");
    bottle->SetActive(false);
    SezwanSauceContainer& container = *bottle->AddComponent<SezwanSauceContainer>();
    container.momoSteamer = &steamer;
    container.eatableTemplate = SauceTemplate();
    // Dish 0 is empty, so this helping lands on dish 1. The next finds dish 1 supplied and goes to
    // dish 2, and the third gets false.
    container.OnClickAction();
    EXPECT_EQ(steamer.momoDish[1]->foodItem->ingredients.size(), 1u) << "an empty dish refuses it";
    EXPECT_TRUE(steamer.AddIngredient(*Sauce()));
    EXPECT_EQ(steamer.momoDish[2]->foodItem->ingredients.size(), 1u) << "a momo takes one helping";
    EXPECT_FALSE(steamer.AddIngredient(*Sauce())) << "nobody takes a third";
    EXPECT_EQ(steamer.momoDish[1]->foodItem->ingredients.size(), 1u);
    EXPECT_EQ(game.TimesPlayed("ingredient"), 2);
}

TEST_F(MomoDishes, ASecondTapSoonAfterThrowsAwayAMomoThatNobodyTook) {
    Open({.level = 8}, {COLA});
    MomoDish& dish = NewDish(0, true);
    // Held apart from the dish, so that the momo can still be examined once the dish is empty.
    const Ref<FoodItem> momo = dish.foodItem;
    dish.OnClicked();
    ASSERT_FALSE(dish.isEmpty) << "nobody ordered it";
    dish.OnClicked();
    EXPECT_TRUE(dish.isEmpty);
    EXPECT_FALSE(momo->Object().IsActiveSelf()) << "it went back to the pool";
    EXPECT_EQ(game.TimesPlayed("dump-trash"), 1);

    MomoDish& kept = NewDish(1, true);
    kept.isThrowable = false;
    kept.OnClicked();
    kept.OnClicked();
    EXPECT_FALSE(kept.isEmpty) << "this dish never throws";
    // Still the one play from the first dish.
    EXPECT_EQ(game.TimesPlayed("dump-trash"), 1);
}

TEST_F(MomoDishes, AServedMomoLeavesTheDishAndTheSecondTapOnlyPulses) {
    Open({.level = 8}, {PURI});
    WaitForCustomers(1);
    MomoDish& dish = NewDish(0, true);
    dish.OnClicked();
    EXPECT_TRUE(dish.isEmpty);
    EXPECT_EQ(game.TimesPlayed("give-to-customer"), 1);
    dish.OnClicked();
    EXPECT_EQ(game.TimesPlayed("dump-trash"), 0);
}

}  // namespace
