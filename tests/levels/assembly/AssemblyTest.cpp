/*
 * Opens kitchens at chosen levels, with chosen upgrades, and compares what was built with the
 * upgrade tables it was built from. Open has to come first in a test, because the helpers read the
 * current restaurant and its loaders. The tests cover the stats of the built items, the slots that
 * are filled at a level, the fixed order of slots, recipes and shop items, and the drawing of the
 * awning.
 */
#include "economy/upgrades/UpgradeData.h"
#include "engine/draw/SpriteRenderer.h"
#include "levels/assembly/RestaurantResources.h"
#include "levels/data/Recipe.h"
#include "levels/restaurants/RestaurantManager.h"
#include "play/kitchen/CookingToolsHandler.h"
#include "play/kitchen/FoodManager.h"
#include "play/kitchen/ServingPlateHandler.h"
#include "stations/cola/Cola.h"
#include "support/KitchenTest.h"
#include "support/Painting.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Food 0 with recipe 0. It serves as the order wherever a test only needs some valid order to open
// the kitchen with.
constexpr OrderItem COLA{0, 0};

class Assembly : public KitchenTest {
protected:
    // Goes by the config of the restaurant that is open now, so the result belongs to whichever
    // kitchen the test opened last.
    static const RestaurantUpgradesData& Upgrades() { return *LoadUpgrades(RestaurantManager::instance->Config()); }

    template <class T>
    static const T& Table(const std::string& id) {
        // The item must exist in the tables and carry a T, since both lookups are dereferenced
        // directly.
        return *Upgrades().Object().Find(id)->GetComponent<T>();
    }

    // Lists the item ids by slot position. A slot without a loader gives an empty string instead
    // of being skipped, so that the later ids keep their index.
    static std::vector<std::string> OpenSlots() {
        std::vector<std::string> ids;
        for (const Ref<Loader>& slot : Kitchen().loaders) ids.push_back(slot ? slot->itemId : "");
        return ids;
    }
};

TEST_F(Assembly, EachItemIsBuiltAtItsOwnLevel) {
    // The numbers are upgrade levels and also indexes into the tables: "pfryer" at 2 must cook
    // with cookTime[2]. Items left out, such as puri and onion, are expected at level 0.
    Open({.level = 8, .upgrades = {{"pfryer", 2}, {"purip", 1}, {"colaMachine", 1}, {"cola", 2}, {"curd", 1}}}, {COLA});

    const auto& fryers = Kitchen().InSlot<CookingToolsHandler>(5)->cookingTools;
    ASSERT_EQ(fryers.size(), 4u);
    EXPECT_EQ(fryers[3]->cookTime, Table<EquipmentData>("pfryer").cookTime[2]);
    EXPECT_EQ(fryers[3]->burnTime, Table<EquipmentData>("pfryer").burnTime[2]);
    EXPECT_EQ(Kitchen().loaders[5]->Object().ChildCount(), 1) << "the other variants are gone";
    EXPECT_EQ(Kitchen().InSlot<ServingPlateHandler>(6)->servingPlates.size(), 3u);

    // The slot numbers follow the order that OpenSlots returns: 1 is the cola machine, 5 the
    // fryers and 6 the plates.
    const ColaDispenser& machine = *Kitchen().InSlot<ColaDispenser>(1);
    EXPECT_EQ(machine.cookTime, Table<EquipmentData>("colaMachine").cookTime[1]);
    // The machine and its drink are upgraded separately: the time comes from "colaMachine" at
    // level 1, the price from "cola" at level 2.
    EXPECT_EQ(machine.itemCost, Table<SpecialFoodItemData>("cola").itemCost[2]);
    EXPECT_EQ(FoodManager::instance->GetDish(COLA)->spriteRenderer->sprite->name, "pani-puri/cola-2");

    // A dish costs the sum of its parts, each at its own level: the puri at level 0 plus the curd
    // at level 1.
    const int curdPuri = Table<ContainerData>("puri").itemCost[0] + Table<ContainerData>("curd").itemCost[1];
    EXPECT_EQ(FoodManager::instance->GetFoodCost(1, 1), curdPuri);
    EXPECT_THAT(*game.StoredText("PLAYER_DATA_PREFS"), HasSubstr("\"onion\":0"));
}

TEST_F(Assembly, AnItemAppearsAtItsLevelWithAnEffectThatPlaysOnce) {
    Open({.level = 4}, {COLA});
    // Curd, onion and pomegranate are still closed at level 4, which leaves slots 0, 2 and 3
    // empty.
    EXPECT_THAT(OpenSlots(), ElementsAre("", "colaMachine", "", "", "puri", "pfryer", "purip", "spicyWater"));
    // An item gets a stored level only once it opens: none is expected at level 4, and 0 at level
    // 5.
    EXPECT_FALSE(game.StoredInt("onion"));
    EXPECT_TRUE(Kitchen().Object().Find("Stand-in for Onion Slot")->IsActive());

    game.Quit();
    Open({.level = 5}, {COLA});
    EXPECT_EQ(game.StoredInt("onion"), 0);
    EXPECT_FALSE(Kitchen().Object().Find("Stand-in for Onion Slot")->IsActive());
    EXPECT_TRUE(Kitchen().Object().Find("Onion Slot/Unlock Effect"));
    // The spicy water was already there at level 4, so it must not be presented as new.
    EXPECT_FALSE(Kitchen().Object().Find("Spicy Water Slot/Unlock Effect"));
    game.Wait(1);
    // Slot 2 is the onion. A second later it must be back at its full size.
    EXPECT_EQ(Kitchen().loaders[2]->Object().LocalScale(), Vec2(1));

    // The same level is started once more. The onion has been shown by now, so the effect must
    // stay away.
    PreparedPlayer::StartShift(game, 5);
    EXPECT_FALSE(Kitchen().Object().Find("Onion Slot/Unlock Effect"));
}

TEST_F(Assembly, TheFirstRestaurantKeepsTheIndexesThatTutorialsRelyOn) {
    Open({.level = 8}, {COLA});
    EXPECT_THAT(OpenSlots(),
                ElementsAre("curd", "colaMachine", "onion", "pomegranate", "puri", "pfryer", "purip", "spicyWater"));

    // Flattens the recipes food by food, so the cola's single recipe comes first and the puri's
    // follow. The place within its food is the recipe number of an order: {1, 4} is "Puri Onion
    // Spicy Water".
    std::vector<std::string> recipes, shop;
    for (const Ref<FoodItem>& food : FoodManager::instance->foodItems) {
        for (const Ref<Recipe>& recipe : food->recipes) recipes.push_back(recipe->name);
    }
    EXPECT_THAT(recipes, ElementsAre("Cola", "Puri", "Puri Curd", "Puri Spicy Water", "Puri Curd Pomegranate",
                                     "Puri Onion Spicy Water"));
    // Only the first five places of the shop are fixed here; what follows them may change freely.
    for (int place = 0; place < 5; ++place) shop.push_back(Upgrades().upgradesData.at(place)->itemId);
    EXPECT_THAT(shop, ElementsAre("puri", "purip", "pfryer", "colaMachine", "cola"));
}

TEST_F(Assembly, TheAwningIsDrawnOnlyByItselfSoThatATallScreenShowsItOnce) {
    // On a screen taller than 16:9 the awning keeps to the top edge and the street shows what lies above its 16:9
    // place. A street that drew the awning as well would show it there a second time, below the held one; at 16:9 the
    // two lie on each other, and hiding the awning changes nothing.
    constexpr int ROWS = 4;
    // The first window is 16:9. The second is 4:3 and therefore taller, the case where the awning
    // and the street come apart.
    for (const Vec2& window : {Vec2(1920, 1080), Vec2(1024, 768)}) {
        game.options.window = window;
        for (const int firstLevel : {1, 11, 31, 61, 91, 121, 161, 191, 221, 251}) {
            Open({.level = firstLevel}, {COLA});
            const std::vector<bool> painted = PaintedBy(game, *Kitchen().Object().Find("Awning"));
            // The pixels lie row after row, so the first ROWS times width entries are the top
            // rows: 4 x 1920 = 7680 of them in the wide window.
            const auto top = painted.begin() + ROWS * static_cast<int>(window.x);
            // More than half of those pixels must change when the awning is hidden, over 3840 of
            // the 7680. If the street painted the awning too, hiding it would change next to
            // nothing here.
            EXPECT_GT(std::count(painted.begin(), top, true), (top - painted.begin()) / 2)
                << "level " << firstLevel << " at " << window.x << " x " << window.y;
            game.Quit();
        }
    }
}

}  // namespace
