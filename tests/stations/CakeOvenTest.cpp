/*
 * Assembles a cake oven by hand in a kitchen that is already open, borrowing sprites and the food
 * template from the kebab grill there, and runs one batch through it. The fixture builds the
 * machine while it is inactive, fills in its fields and only then switches it on. The test follows
 * the batch from the click, through the frost and the shut door, to full stands and a served
 * customer.
 */
#include "engine/draw/SpriteRenderer.h"
#include "framework/motion/AnimateScaleWithCurve.h"
#include "stations/cake/Cake.h"
#include "stations/kebab/Kebab.h"
#include "support/KitchenTest.h"

namespace {

/// An oven put up in the biryani house, which bakes its kebabs: they have plates of their own, as cakes do.
constexpr int LEVEL = 90 + 30;
constexpr OrderItem KEBAB{2, 0};
// Pure red and pure blue, so that a blend of the two can be read from the separate channels.
const Color WARM{1, 0, 0, 1}, FROSTY{0, 0, 1, 1};

class CakeOvenTest : public KitchenTest {
protected:
    Ref<CakeOven> oven;
    Ref<KebabGrill> grill;

    void SetUp() override {
        KitchenTest::SetUp();
        Open({.level = LEVEL, .upgradeLevel = 2}, {KEBAB, KEBAB});
        grill = Kitchen().InSlot<KebabGrill>(7);

        const Ref<SceneObject> machine = SceneObject::Create("Cake Oven", &Kitchen().Object());
        // Kept off until all the fields below are set, so that the oven does not start up half
        // wired.
        machine->SetActive(false);
        const auto part = [&](const char* name) {
            return SceneObject::Create(name, machine.Get())->AddComponent<SpriteRenderer>();
        };
        const Ref<SpriteRenderer> door = part("Door"), frost = part("Frost"), cake = part("Cake");
        const Ref<DishHandler> row = SceneObject::Create("Cake Row", machine.Get())->AddComponent<DishHandler>();
        // Two stands, so that the test can tell a batch that fills the whole row from one that
        // fills a single place.
        for (int i = 0; i < 2; ++i) {
            const Ref<CakeDish> stand = SceneObject::Create("Stand", &row->Object())->AddComponent<CakeDish>();
            stand->dishOrder = 20 + i;
            row->dishes.push_back(stand);
        }
        oven = machine->AddComponent<CakeOven>();
        oven->cakeDishHandler = row;
        oven->door = door;
        oven->freezeEffect = frost;
        oven->cake = cake->Object().AddComponent<AnimateScaleWithCurve>();
        // Which pictures these are does not matter, but the open and the shut one must differ for
        // the door checks to mean anything.
        oven->doorOpenSprite = grill->kebabGrillFx->kebabContainerSprite.at(0);
        oven->doorCloseSprite = grill->kebabGrillFx->kebabContainerSprite.at(1);
        oven->freezeColor = Gradient({{0, WARM}, {1, FROSTY}});
        oven->timerPosition = machine;
        oven->eatableTemplate = grill->eatableTemplate;
        // A kebab looks the same cooked and plated; a cake does not.
        oven->eatableTemplate->plateSprite = grill->kebabGrillFx->kebabContainerSprite.at(2);
        // The test waits one second to look at the middle of the batch, so the two numbers belong
        // together.
        oven->cookTime = 2;
        // A price set on the oven, found again as dishCost on the food of every stand.
        oven->SetFoodItemCost(7);
        machine->SetActive(true);
        game.Wait(0.1f);
    }
};

TEST_F(CakeOvenTest, BakesBehindItsShutDoorAndFillsEveryStandWithACakeOnItsOwnPlate) {
    const Eatable& cake = *oven->eatableTemplate;
    oven->OnClicked();
    EXPECT_TRUE(oven->isCooking);
    EXPECT_EQ(oven->door->sprite, oven->doorCloseSprite);
    EXPECT_TRUE(oven->cake->Object().IsActive() && oven->cake->IsEnabled());
    // The cake shows its cooked picture from the start of the batch, not just at the end.
    EXPECT_EQ(oven->cake->GetComponent<SpriteRenderer>()->sprite, cake.onCookedSprite);
    game.Wait(1);
    // One second into a batch of two, the gradient stands near its middle, with red and blue both
    // around 0.5. The bound of 0.3 leaves room for the frames before and after.
    const Color midway = oven->freezeEffect->color;
    EXPECT_GT(midway.b, 0.3f);
    EXPECT_GT(midway.r, 0.3f) << "the frost runs through its colours over the batch";

    game.WaitUntil([this] { return !oven->isCooking; });
    EXPECT_EQ(oven->door->sprite, oven->doorOpenSprite);
    EXPECT_FALSE(oven->cake->Object().IsActive() || oven->freezeEffect->Object().IsActive());
    for (const Ref<BatchDish>& stand : oven->Dishes()) {
        ASSERT_FALSE(stand->isEmpty);
        const FoodItem& food = *stand->foodItem;
        ASSERT_TRUE(food.thisPlate) << "a cake stands on a plate of its own";
        EXPECT_EQ(food.spriteRenderer->sprite, food.plateSprite) << "and shows as it looks there";
        EXPECT_EQ(food.dishCost, 7);
    }

    WaitForCustomers(1);
    // The food is a copy of the kebab template, so a customer who ordered a kebab takes it.
    oven->Dishes().at(0)->OnClicked();
    EXPECT_TRUE(oven->Dishes().at(0)->isEmpty);
}

}  // namespace
