/*
 * Builds a small scene from text, with one inactive template for a burger and one for each of
 * three additions, and plays burgers on a single serving plate. A test first puts a pooled copy of
 * the burger on the plate with TakeBurger, then offers it ingredients through Add. The checks
 * follow the top bun that the burger gains on the way: its height, its pictures, its sorting
 * order, and that nothing of it survives a trip through the pool. The plate is shared by both
 * helpers, so Add reaches whichever burger was served last.
 */
#include "stations/burger/Burger.h"

#include "engine/EngineTest.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "play/kitchen/Ingredient.h"

namespace {

// Has to equal the burger's topBunYOffset in SetUp, since the expected heights are multiples of
// it.
constexpr float STEP = 0.5f;

/// A food, an ingredient or a top bun: a picture and the parts that every food has.
std::string Food(const std::string& name, const std::string& food) {
    // The text in food goes straight behind the SortingGroup entry of the component list, so it
    // must begin with a comma and close every brace it opens.
    return "{'name': '" + name +
           "', 'active': false, 'children': [{'name': 'Body', 'children': "
           "[{'name': 'Picture', 'components': [{'class': 'SpriteRenderer', 'sprite': 'square'}]}], "
           "'components': [{'class': 'ItemAnimation'}]}], 'components': [{'class': 'SortingGroup'}" +
           food + "]}";
}

// The last brace is left open so that a caller can add fields of its own, as the burger does;
// whoever uses the result has to close it. The path Body/Picture fits the children that Food
// builds.
std::string Eatable(const std::string& kind) {
    return ", {'class': '" + kind + "', 'name': '" + kind +
           "', 'spriteRenderer': 'Body/Picture', 'plateSprites': ['square'], 'cookingSprites': ['square'], "
           "'onCookedSprites': ['square'], 'burntSprites': ['square'], 'upgradeData': '/Data'";
}

class Burgers : public EngineTest {
protected:
    void SetUp() override {
        // The two lists burgerBases and burgerTopParts hold the same two sprites in opposite
        // order, so a base and a top bun picked by the same index differ, and a mix-up of the
        // lists shows.
        StartScene(
            "{'name': 'Data', 'components': [{'class': 'ContainerData', 'itemId': 'bun', 'itemName': 'Bun', "
            "'opensAtLevel': 1, 'upgradeCost': [0, 10], 'itemCost': [1, 2]}]},"
            "{'name': 'Recipe', 'components': [{'class': 'Recipe', 'baseName': 'Burger', 'name': 'Burger'}]},"
            "{'name': 'Top Bun', 'active': false, 'components': [{'class': 'SpriteRenderer', 'sprite': "
            "'square'}]}," +
            Food("Burger",
                 Eatable("Burger") +
                     ", 'recipes': ['/Recipe'], 'squeezeAnimation': 'Body', 'sortingGroup': '.', "
                     "'topPartObject': '/Top Bun', 'topBunYOffset': 0.5, 'burgerIngredientEffect': "
                     "'.', 'plateCloseBurgerSprites': ['frame', 'frame'], 'burgerBases': ['square', "
                     "'other'], 'burgerTopParts': ['other', 'square']}, {'class': "
                     "'BurgerIngredientEffect', 'me': 'Body', 'speed': 0.1, 'endPosition': [0, 3], 'topBaseMoveCurve': "
                     "[[0, 0, 0], [0.5, 1, 0], [1, 0, 0]], 'ingredientScaleCurve': [[0, 0], [1, 1]]}") +
            "," + Food("Cheese", Eatable("CheeseSlice") + "}") + "," + Food("Veggies", Eatable("Veggies") + "}") + "," +
            Food("Sauce", Eatable("Sauce") + "}") +
            ",{'name': 'Plate', 'components': [{'class': 'SpriteRenderer', 'sprite': 'square', 'sortingOrder': 5}, "
            "{'class': 'ClickAnimation'}, {'class': 'BurgerServingPlate'}]},"
            "{'name': 'Sounds', 'components': [{'class': 'AudioPlayer'}, {'class': 'SoundManager', 'player': '.'}]}");
        // Looked up before the first spawn, while each of these names still belongs to one object.
        for (const char* kind : {"Burger", "Cheese", "Veggies", "Sauce"}) templates[kind] = &Named(kind);
    }

    // Puts a burger on the plate as a fresh one: Reset comes before serving, because the pool may
    // hand back a burger that was filled earlier.
    Ref<Burger> TakeBurger() {
        const Ref<Burger> burger = Pool::Spawn(templates.at("Burger"))->GetComponent<Burger>();
        burger->Reset();
        The<BurgerServingPlate>("Plate").ServeOnPlate(*burger);
        return burger;
    }

    /// Offers one of each, as the containers do, and waits for the bounce to settle.
    void Add(std::initializer_list<const char*> kinds) {
        for (const char* kind : kinds) {
            const Ref<Ingredient> item = Pool::Spawn(templates.at(kind))->GetComponent<Ingredient>();
            // The call itself lays the ingredient on the burger, as the heights checked afterwards
            // show, and still answers false. False is therefore the expected answer for an
            // accepted ingredient here.
            EXPECT_FALSE(The<BurgerServingPlate>("Plate").IsAddIngredient(*item)) << kind;
            Frames(10);
        }
    }

    /// Copies come to lie beside their templates, under the same names.
    std::map<std::string, Ref<SceneObject>> templates;

    // Needs a burger that already has an ingredient, because topPart is empty until then.
    static float TopHeight(const Burger& burger) { return burger.topPart->LocalPosition().y; }
};

// An addition sets the bun to the count of ingredients times STEP, except that a first cheese
// slice leaves it where it is. Veggies, cheese, sauce gives 0.5, still 0.5, then 1.5: the sauce is
// the third ingredient, so it also makes up for the step that the cheese skipped. Cheese, veggies,
// sauce gives 0, 1 and 1.5.
TEST_F(Burgers, ATopBunRisesWithEveryIngredientButAFirstCheeseSlice) {
    struct Case {
        std::vector<const char*> kinds;
        std::vector<float> steps;
    };
    // Cheese sorts before the others, so once it is there it is the first.
    const Case cases[] = {
        {{"Veggies", "Cheese", "Sauce"}, {1, 1, 3}},
        {{"Cheese", "Veggies", "Sauce"}, {0, 2, 3}},
        {{"Sauce", "Veggies"}, {1, 2}},
    };
    for (const Case& each : cases) {
        const Ref<Burger> burger = TakeBurger();
        EXPECT_FALSE(burger->topPart);
        for (std::size_t i = 0; i < each.kinds.size(); ++i) {
            Add({each.kinds[i]});
            EXPECT_FLOAT_EQ(TopHeight(*burger), each.steps[i] * STEP) << each.kinds[0] << " first, addition " << i;
        }
        // The burger goes back to the pool, so the next case also checks that a reused one arrives
        // without a top bun.
        burger->DeSpawnSelf();
    }
}

TEST_F(Burgers, OpensAtItsFirstIngredientWithTheTopBunTenOrdersAboveTheBase) {
    // Set on the template before the spawn, so that the copy starts with it. Index 1 means the
    // sprite other for the base and square for the top.
    templates.at("Burger")->GetComponent<Burger>()->upgradeIndex = 1;
    const Ref<Burger> burger = TakeBurger();
    // Both closed pictures are the same sprite, so this tells a closed burger from an open one but
    // not one index from another.
    EXPECT_EQ(burger->spriteRenderer->sprite, burger->plateCloseBurgerSprites.at(1));
    Add({"Veggies"});
    ASSERT_TRUE(burger->topPart);
    const SpriteRenderer& top = *burger->topPart->GetComponent<SpriteRenderer>();
    EXPECT_EQ(burger->spriteRenderer->sprite, burger->burgerBases.at(1));
    EXPECT_EQ(top.sprite, burger->burgerTopParts.at(1));
    EXPECT_EQ(top.sortingOrder, burger->spriteRenderer->sortingOrder + 10);
    const Ref<SceneObject> bun = burger->topPart;
    Add({"Sauce"});
    EXPECT_EQ(burger->topPart.Get(), bun.Get()) << "one top bun, however high the stack";
}

TEST_F(Burgers, OneTakenFromThePoolAgainStartsFromItsBase) {
    const Ref<Burger> first = TakeBurger();
    Add({"Veggies", "Sauce"});
    const Ref<SceneObject> oldBun = first->topPart;
    first->DeSpawnSelf();
    // The bun is an object of its own, so the burger has to put it away when it leaves.
    EXPECT_FALSE(oldBun->IsActive());

    const Ref<Burger> again = TakeBurger();
    // Unless the pool returns the very same burger, the checks below say nothing about leftovers.
    ASSERT_EQ(again.Get(), first.Get());
    EXPECT_FALSE(again->topPart);
    Add({"Cheese"});
    // The earlier burger ended two steps up, at 1, so a height that was kept would show here.
    EXPECT_FLOAT_EQ(TopHeight(*again), 0) << "a first cheese slice lifts nothing, not even to the last burger's height";
    Add({"Veggies"});
    EXPECT_FLOAT_EQ(TopHeight(*again), 2 * STEP);
}

}  // namespace
