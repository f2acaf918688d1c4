/*
 * Damages the shipped pani-puri restaurant in memory, in its kitchen, food data and upgrade
 * tables, and expects CheckContent to name both the culprit and the rule for each break. All
 * breaks are applied before the single check. Only problems filed under the kitchen document are
 * looked at, so a mistake in the food or the tables has to be reported there as well.
 */
#include "economy/upgrades/UpgradeData.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Resources.h"
#include "engine/draw/Mask.h"
#include "engine/input/TapArea.h"
#include "engine/scene/Templates.h"
#include "levels/assembly/MainLoader.h"
#include "levels/assembly/StandIn.h"
#include "levels/data/Recipe.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/Ingredient.h"
#include "stations/batch/BatchDispenser.h"
#include "support/GameTest.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

constexpr const char* KITCHEN = "Restaurants/Pani-Puri-Restaurant";

template <class T>
T& Part(const std::string& document, const std::string& path) {
    // Returns the component itself, not a copy, so that an edit reaches the content that is
    // checked. The path and the component must exist, as nothing is tested on the way.
    return *Resources::Shipped().Load(document)->Find(path)->GetComponent<T>();
}

template <class T>
T& Station(const std::string& path) {
    return Part<T>(KITCHEN, path);
}

template <class T>
T& Food(const std::string& name) {
    return Part<T>("Food Data/pani-puri", name);
}

template <class T>
T& Table(const std::string& id) {
    return Part<T>("UpgradesData/pani-puri", id);
}

// Culprit and complaint are kept apart because the text between them in a message is of no
// interest to the test.
struct Breach {
    void (*commit)();
    std::string culprit, complaint;
};

// The entries run from top to bottom on shared objects, so their order can matter: the puri's
// recipes[3] is reversed before its last recipe is removed. That last recipe is the only one with
// onion, which is why its removal is reported for the Onion Slot. Several breaks step just over a
// limit, such as a price of 401 where 400 is the most, or opening the fryer at level 2 while the
// puri that feeds it opens earlier.
const Breach BREACHES[] = {
    {[] { Station<Loader>("Curd Slot").items.pop_back(); }, "Curd Slot", "2 variants"},
    {[] { Food<Eatable>("Puri").burntSprites.pop_back(); }, "Puri Slot", "2 burnt pictures"},
    {[] { Table<UpgradeData>("pfryer").opensAtLevel = 2; }, "Puri Slot", "\"pfryer\", which it feeds, at 2"},
    {[] { Table<UpgradeData>("onion").opensAtLevel = 0; }, "Onion Slot", "\"purip\", which it feeds, at 1"},
    {[] { Table<EquipmentData>("pfryer").burnTime[2] = 1; }, "Fryers Slot", "burn time"},
    {[] { Table<UpgradeData>("puri").upgradeCost[1] = 401; }, "Puri Slot", "400 coins or less"},
    {[] { Station<Loader>("Plates Slot").items[1]->Find("Plate 2")->DestroyNow(); }, "Plates Slot", "2, 3, 4"},
    {[] { std::ranges::reverse(Food<FoodItem>("Puri").recipes[3]->ingredients); }, "Pomegranate", "ascending order"},
    {[] { Food<FoodItem>("Cola").recipes[0]->name = "Puri"; }, "Recipe Puri", "names two recipes"},
    {[] { Food<Ingredient>("Curd").notMixableWithIngredients.clear(); }, "Puri", "Curd + SpicyWater can be made"},
    {[] { Food<FoodItem>("Puri").recipes.pop_back(); }, "Onion Slot", "no dish or recipe"},
    {[] { Food<FoodItem>("Cola").hasPlate = true; }, "Cola", "hasPlate must be off"},
    {[] { Station<TapArea>("Onion Slot/Variant 1").size = Vec2(1.5f, 1); }, "Onion Slot/Variant 1", "under 110"},
    {[] { Station<TapArea>("Curd Slot/Variant 0").offset.x = 0.2f; }, "Plates Slot/Variant 2/Plate 0", "Curd Slot"},
    {[] { Station<TapArea>("Fryers Slot/Variant 1/Fryer 0").Object().AddComponent<Mask>(); },
     "Fryers Slot/Variant 1/Fryer 0", "lies under the mask"},
    {[] { Station<StandIn>("Stand-in for Onion Slot").Object().SetLocalPosition(Vec2(0, 1)); },
     "Stand-in for Onion Slot/Prop", "over the middle of the counter's ledge"},
    // Below the street, but a pot this high still pokes up over the ledge that customers lean on.
    {[] { Station<StandIn>("Stand-in for Curd Slot").Object().SetLocalPosition(Vec2(0, -0.6f)); },
     "Stand-in for Curd Slot/Prop", "over the middle of the counter's ledge"},
    {[] { Food<FoodItem>("Puri").squeezeAnimation = nullptr; }, "Fryers Slot/Variant 0/Fryer 0",
     "PuriFryerCookingToolFX.onCookingStart.entry 4: its food, a Puri, has no squeezeAnimation"},
    {[] {
         // The edit reaches the station as a BatchDispenser, while the complaint names it
         // ColaDispenser, the component's own type. "entry 0" is the index of the changed element.
         Station<Loader>("Cola Machine Slot")
             .items[0]
             ->GetComponentInChildren<BatchDispenser>()
             ->onCookingStart[0]
             .sound = "Pour Sodas";
     },
     "Cola Machine Slot/Variant 0", "ColaDispenser.onCookingStart.entry 0: sound: no sound \"Pour Sodas\""},
};

TEST_F(GameTest, TheContentCheckNamesWhatBreaksARestaurantRule) {
    game.StartEmpty();
    // The breaks pile up in the same content, so a rule must still be reported while many others
    // are broken too.
    for (const Breach& breach : BREACHES) breach.commit();

    std::vector<std::string> messages;
    for (const ContentProblem& problem : CheckContent(Resources::Shipped())) {
        // An exact comparison: a problem filed under "Food Data/pani-puri", for example, would not
        // count, even if its text matched.
        if (problem.document == KITCHEN) messages.push_back(problem.message);
    }
    for (const Breach& breach : BREACHES) {
        // Both parts have to stand in the same message. Two messages with one half each don't
        // satisfy this.
        EXPECT_THAT(messages, Contains(AllOf(HasSubstr(breach.culprit), HasSubstr(breach.complaint))));
    }
}

}  // namespace
