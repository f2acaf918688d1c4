/*
 * Measures how large food is drawn once it lies on a tool or a dish, by comparing world scales.
 * One test pins the rule of each tool family, one does the same for dish families, and one sweeps
 * the last level of every restaurant to see that no food looks far too small or too large. They
 * get their food by spawning fresh copies of what the kitchen's own containers hand out, and lay
 * it down directly with StartCooking or LoadDish, without taps.
 */
#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "play/kitchen/CookingToolsHandler.h"
#include "play/kitchen/FoodManager.h"
#include "stations/assembled/Filling.h"
#include "stations/batch/BatchDish.h"
#include "stations/batch/BatchDispenser.h"
#include "stations/gulabjamun/GulabJamun.h"
#include "stations/meduvada/MeduVada.h"
#include "stations/standard/RawFoodContainer.h"
#include "support/Counter.h"
#include "support/KitchenTest.h"

using namespace Counter;

namespace {

/// The last level of each restaurant, where every station is open.
constexpr int PANI_PURI = 10, VADA_PAV = 30, GUJARATI = 60, ICE_CREAM = 90, BIRYANI = 120, IDLI_DOSA = 160,
              FISH_SHACK = 190, BURGERS = 220, NOODLE_BAR = 250, BAKERY = 280;

class FoodSize : public KitchenTest {
protected:
    /// A puri as a basket hands it on: fresh, without a parent.
    static FoodItem& FreshPuri() {
        FoodItem& puri = *FoodManager::instance->GetDish(PURI);
        puri.Reset();
        return puri;
    }

    /// A fresh copy of what the container that feeds `tool` hands out, if a container does.
    static Eatable* FreshFoodFor(const CookingTool& tool) {
        // Searches from the container's side, since it is the container that knows which tools it
        // feeds. The handler is read after a cast to either of two container types; for other
        // types feeds stays empty and the container is passed over. The first active container
        // that lists the tool wins.
        for (const Ref<Container>& container : Kitchen().Object().GetComponentsInChildren<Container>()) {
            Ref<CookingToolsHandler> feeds;
            if (const auto raw = container.As<RawFoodContainer>()) feeds = raw->cookingToolHandler;
            if (const auto filling = container.As<FillingContainer>()) feeds = filling->cookingToolHandler;
            if (!container->Object().IsActive() || !feeds || !std::ranges::count(feeds->cookingTools, &tool)) continue;
            Eatable& food = *Pool::Spawn(container->eatableTemplate);
            // Reset is called on dishes alone, so an ingredient is returned just as the pool gives
            // it.
            if (auto* dish = dynamic_cast<FoodItem*>(&food)) dish->Reset();
            return &food;
        }
        return nullptr;
    }

    static void ExpectSize(const SceneObject& food, Vec2 size, std::string_view what) {
        // Scales are products of several floats, so they are compared with a small allowance.
        constexpr float ROUNDING = 1e-5f;
        EXPECT_NEAR(food.WorldScale().x, size.x, ROUNDING) << what;
        EXPECT_NEAR(food.WorldScale().y, size.y, ROUNDING) << what;
    }
};

TEST_F(FoodSize, EachToolLaysItsFoodAtTheSizeThatItsFamilyGives) {
    // Whether the food keeps the size it comes with, is drawn at the tool's, or first takes the tool's own scale.
    enum Rule { OWN, TOOLS, TOOLS_OWN_SCALE };
    struct Case {
        int level;
        const char* tool;
        Rule rule;
    };
    for (const auto& [level, name, rule] : {
             Case{PANI_PURI, "Fryer 0", OWN},
             Case{FISH_SHACK, "Pan 0", OWN},
             Case{BAKERY, "Waffle Iron 0", OWN},
             Case{NOODLE_BAR, "Pot 0", TOOLS},
             Case{NOODLE_BAR, "Fryer 0", TOOLS},
             Case{VADA_PAV, "Vada Pan 0", TOOLS},
             Case{BURGERS, "Griddle 0", TOOLS},
             Case{BIRYANI, "Pot 0", TOOLS_OWN_SCALE},
             Case{VADA_PAV, "Bhaji Pan 0", TOOLS_OWN_SCALE},
             Case{ICE_CREAM, "Ice Cream Maker 0", TOOLS_OWN_SCALE},
             Case{ICE_CREAM, "Shake Maker 0", TOOLS_OWN_SCALE},
         }) {
        const std::string what = fmt::format("{} at level {}", name, level);
        SCOPED_TRACE(what);
        Open({.level = level}, {COLA});
        CookingTool& tool = Tool(name);
        // A row drawn small, and a tool drawn smaller in it, so that the three rules give three sizes.
        tool.Object().Parent()->SetLocalScale(0.8f);
        // With nothing scaled above the row, a tool of 0.6 in a row of 0.8 has a world scale of
        // 0.48. The second rule then gives 0.48 and the third 0.6.
        tool.Object().SetLocalScale(0.6f);

        // Guards the dereference below. Every call spawns a copy of its own, so the one tested
        // here is not the one that cooks.
        ASSERT_TRUE(FreshFoodFor(tool)) << what;
        Eatable& food = *FreshFoodFor(tool);
        // Taken before StartCooking, which may change the scale.
        const Vec2 arriving = food.Object().WorldScale();
        tool.StartCooking(food);
        ExpectSize(food.Object(),
                   rule == OWN     ? arriving
                   : rule == TOOLS ? tool.Object().WorldScale()
                                   : tool.Object().LocalScale(),
                   what);
    }
}

TEST_F(FoodSize, FoodIsDrawnNearTheSizeOfTheToolOrDishOfEveryUpgradeLevelThatItLiesOn) {
    // A slot draws its tools and dishes smaller as more of them share it, while their food is drawn once.
    constexpr float SMALLEST = 0.75f, LARGEST = 1.15f;
    const auto expectNear = [&](const Eatable& food, const SceneObject& station, int level, int upgrades) {
        // Uses the picture's object and not the food's root, because the picture can carry a scale
        // of its own. A picture at 0.45 on a tool at 0.5 gives 0.9, which is within the bounds.
        const float drawn = food.spriteRenderer->Object().WorldScale().x / station.WorldScale().x;
        const std::string where = fmt::format("{} at level {}, upgrades {}", station.name, level, upgrades);
        EXPECT_GE(drawn, SMALLEST) << where;
        EXPECT_LE(drawn, LARGEST) << where;
    };
    for (const int level :
         {PANI_PURI, VADA_PAV, GUJARATI, ICE_CREAM, BIRYANI, IDLI_DOSA, FISH_SHACK, BURGERS, NOODLE_BAR, BAKERY}) {
        // Checked without upgrades and with two, because the number of tools and dishes in a slot,
        // and with it their size, depends on them.
        for (const int upgrades : {0, 2}) {
            Open({.level = level, .upgradeLevel = upgrades}, {COLA});
            for (const Ref<CookingTool>& tool : Kitchen().Object().GetComponentsInChildren<CookingTool>()) {
                // Emptiness is checked first, since a machine may have begun cooking by itself. A
                // tool that no container feeds gives null and is skipped.
                Eatable* food = tool->Object().IsActive() && tool->isEmpty ? FreshFoodFor(*tool) : nullptr;
                if (!food) continue;
                tool->StartCooking(*food);
                expectNear(*food, tool->Object(), level, upgrades);
            }
            for (const Ref<BatchDispenser>& machine : Kitchen().Object().GetComponentsInChildren<BatchDispenser>()) {
                if (!machine->Object().IsActive()) continue;
                for (const Ref<BatchDish>& dish : machine->Dishes()) {
                    // Dishes that have food already, or are waiting for it, are left alone.
                    if (!dish->Object().IsActive() || !dish->NeedsFood()) continue;
                    FoodItem& food = *Pool::Spawn(machine->eatableTemplate.As<FoodItem>());
                    food.Reset();
                    // The dish is loaded directly, so the sweep need not wait for a batch to cook.
                    dish->LoadDish(food);
                    expectNear(food, dish->Object(), level, upgrades);
                }
            }
        }
    }
}

TEST_F(FoodSize, ADishRowKeepsTheFoodsSizeUnlessItsFamilyTakesTheDishs) {
    struct Case {
        const char* family;
        // The component type is a template argument and cannot stand in a table, so each case
        // carries a function that adds its dish.
        std::function<BatchDish*(SceneObject&)> add;
        bool takesDishSize;
    };
    Open({.level = 8}, {COLA});
    SceneObject& row = *SceneObject::Create("Shrunk Row");
    // The row at 0.5 and the dish at 0.8 make a world scale of 0.4, well away from the size the
    // puri arrives with.
    row.SetLocalScale(0.5f);
    for (const auto& [family, add, takesDishSize] : {
             Case{"plain", [](SceneObject& at) { return at.AddComponent<BatchDish>().Get(); }, false},
             Case{"gulab jamun", [](SceneObject& at) { return at.AddComponent<GulabJamunDish>().Get(); }, true},
             Case{"medu vada", [](SceneObject& at) { return at.AddComponent<MeduVadaDish>().Get(); }, true},
         }) {
        SceneObject& place = *SceneObject::Create(std::string(family) + " Dish", &row);
        place.SetLocalScale(0.8f);
        BatchDish& dish = *add(place);
        FoodItem& puri = FreshPuri();
        const Vec2 arriving = puri.Object().WorldScale();
        dish.LoadDish(puri);
        // The dish becomes the parent in either case. To keep a world size of 1 under a scale of
        // 0.4, the puri needs a local scale of 2.5, so a plain dish has to make up for its
        // parents.
        EXPECT_EQ(puri.Object().Parent(), &place) << family;
        ExpectSize(puri.Object(), takesDishSize ? place.WorldScale() : arriving, family);
    }
}

}  // namespace
