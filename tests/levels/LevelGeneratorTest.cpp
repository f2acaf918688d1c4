/*
 * Checks that the level generator turns a dynamic shift into a filled copy, and that it refuses
 * with a logged reason when it cannot. Both tests open a kitchen, report its containers to the
 * generator, then alter the current shift and call LoadDifficulty. The shift, the generator and
 * the kitchen are shared objects, so the tests keep copies of what they change or compare.
 */
#include "levels/generator/LevelGenerator.h"

#include "levels/LevelManager.h"
#include "levels/data/Recipe.h"
#include "play/kitchen/Container.h"
#include "play/kitchen/FoodManager.h"
#include "play/kitchen/Ingredient.h"
#include "support/KitchenTest.h"

namespace {

class Generator : public KitchenTest {
protected:
    /// Into a shift of level 8, whose open stations the generator is told of.
    LevelGenerator& Prepare() {
        Open({.level = 8, .upgradeLevel = 1}, {{0, 0}});
        LevelGenerator& generator = *LevelGenerator::instance;
        for (const Ref<Container>& container : Kitchen().Object().GetComponentsInChildren<Container>()) {
            generator.AddOpenContainer(*container);
        }
        return generator;
    }

    static LevelConfig& Shift() { return *LevelManager::instance->GetCurrentLevelData(); }
};

TEST_F(Generator, FillsACopyOfADynamicShiftWithOrdersTheKitchenCanMake) {
    LevelGenerator& generator = Prepare();
    LevelConfig& shift = Shift();
    // Only a dynamic shift is generated, and with CUSTOMERS as its constraint the value 12 becomes
    // the number of orders.
    shift.isDynamic = true;
    shift.mainConstraint = MainConstraint::CUSTOMERS;
    shift.constraintValue = 12;
    // A copy, since a reference would change along with the shift and the comparison below could
    // not fail.
    const std::vector<Order> played = shift.orders;

    int foodUpgrades = 0;
    for (const Difficulty difficulty : {Difficulty::EASY, Difficulty::MEDIUM, Difficulty::HARD}) {
        shift.difficulty = difficulty;
        const Ref<LevelConfig> made = generator.LoadDifficulty(shift);
        ASSERT_TRUE(made);
        EXPECT_NE(made.Get(), &shift);
        EXPECT_EQ(shift.orders, played) << "the shift that play reads is left alone";
        ASSERT_EQ(made->orders.size(), 12u);
        for (const Order& order : made->orders) {
            EXPECT_GE(order.orderItems.size(), 1u);
            EXPECT_LE(order.orderItems.size(), 3u);
            for (const OrderItem& item : order.orderItems) {
                const FoodItem& dish = *FoodManager::instance->GetFood(item.foodID);
                // The index refers to the recipes of this very dish, so the limit differs from
                // dish to dish.
                EXPECT_LT(item.reciepeIndex, std::ssize(dish.recipes));
            }
        }
        EXPECT_EQ(made->customerWaitTime, static_cast<float>(generator.selectedDifficulty->customerWaitTime));
        // Zero stands for the first round, which has nothing to compare with. If the upgrades were
        // carried over, the second call would report more than the first.
        if (foodUpgrades != 0) {
            EXPECT_EQ(generator.userFoodUpgrades, foodUpgrades) << "each call starts afresh";
        }
        foodUpgrades = generator.userFoodUpgrades;
    }
    // Without this, a count of 0 in each round would skip the comparison above and the test would
    // pass without having made it.
    EXPECT_GT(foodUpgrades, 0);
}

TEST_F(Generator, ChangesNothingAndSaysWhyWhereItCannotGenerate) {
    LevelGenerator& generator = Prepare();
    LevelConfig& shift = Shift();
    shift.isDynamic = true;
    // These copies are what the loop puts back after each case has spoiled one part of the setup.
    const std::vector<Order> played = shift.orders;
    const std::vector<Ref<FoodItem>> foods = generator.availableFoodItems;
    const std::vector<Ref<Loader>> slots = Kitchen().loaders;
    struct Case {
        std::function<void()> arrange;
        std::string said;
    };
    // Each case breaks one condition, and the expected texts all differ, so a message left in the
    // log by an earlier case cannot satisfy a later one.
    const Case cases[] = {
        {[&] { shift.mainConstraint = MainConstraint::TIME; }, "against the clock"},
        {[&] { generator.availableFoodItems.clear(); }, "no dish without additions"},
        {[&] {
             // A single easy order cannot meet this target. The 1 in the expected message is the
             // constraint value set here.
             shift.levelTarget = LevelTarget::DISHES;
             shift.difficulty = Difficulty::EASY;
             shift.constraintValue = 1;
         },
         "cannot fill 1 orders"},
        {[&] { Kitchen().loaders.clear(); }, "no upgradable items"},
    };
    for (const Case& c : cases) {
        c.arrange();
        EXPECT_FALSE(generator.LoadDifficulty(shift)) << c.said;
        EXPECT_TRUE(game.log.Contains(c.said)) << c.said;
        EXPECT_EQ(shift.orders, played);
        // Restored after each case, so that the next one fails for its own reason and not for the
        // one before.
        shift.mainConstraint = MainConstraint::CUSTOMERS;
        shift.levelTarget = LevelTarget::COINS;
        shift.constraintValue = 12;
        generator.availableFoodItems = foods;
        Kitchen().loaders = slots;
    }
    // Everything the loop touched except the difficulty has been restored, so the refusal now
    // comes from the shift not being dynamic.
    shift.isDynamic = false;
    EXPECT_FALSE(generator.LoadDifficulty(shift));
}

}  // namespace
