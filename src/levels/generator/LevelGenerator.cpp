/*
 * Makes a shift's orders at random to suit the player's kitchen. The open containers and foods are
 * registered first; `LoadDifficulty` then measures the upgrades, picks a difficulty step from
 * them, and sorts the recipes that can be made by their number of additions. From the step's food
 * density it works out how many dishes of each sort to draw, and it spreads them over the
 * customers' orders. The steps pass their results on through members, so their order matters. When
 * a shift cannot be generated, the result is null and the reason is logged.
 */
#include "levels/generator/LevelGenerator.h"

#include <algorithm>
#include <cmath>

#include "economy/upgrades/DataLoader.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Templates.h"
#include "framework/profile/PlayerManager.h"
#include "levels/LevelManager.h"
#include "levels/assembly/MainLoader.h"
#include "levels/assembly/RestaurantLoader.h"
#include "levels/data/LevelConfig.h"
#include "levels/data/Recipe.h"
#include "play/kitchen/Container.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/FoodManager.h"
#include "play/kitchen/Ingredient.h"

REGISTER_COMPONENTS(DifficultyConfigSO, LevelGenerator);

namespace {

// The most dishes in one order. `CountDraws` checks the total against it, and `SpreadOverOrders`
// relies on that check.
constexpr int MOST_DISHES = 3;
/// The food upgrades weigh more than those of plates and tools.
constexpr float FOOD_WEIGHT = 1.2f;

/// The shares of dishes with no addition, one, and more, by target and by the shift's difficulty.
constexpr Shares SHARES[3][3] = {
    {{0.25f, 0.45f, 0.3f}, {0.25f, 0.35f, 0.4f}, {0.15f, 0.25f, 0.6f}},
    {{0.15f, 0.35f, 0.3f}, {0.1f, 0.2f, 0.7f}, {0.05f, 0.15f, 0.8f}},
    {{0.15f, 0.35f, 0.3f}, {0.1f, 0.2f, 0.7f}, {0.05f, 0.15f, 0.8f}},
};

int Truncated(float value) { return static_cast<int>(value); }

// Removes a random element and returns it. The list must not be empty, and the element is copied
// before `erase` invalidates its place.
template <class T>
T TakeAny(std::vector<T>& list) {
    const auto at = list.begin() + Random::Shared().Range(0, static_cast<int>(list.size()));
    T taken = *at;
    list.erase(at);
    return taken;
}

}  // namespace

void DifficultyConfigSO::Describe(Fields& fields) {
    FIELDS(foodDensity, nextCustomerTime, customerWaitTime, initialCustomerSpawns);
}

void LevelGenerator::Describe(Fields& fields) {
    REQUIRED_FIELDS(coinsDifficulty);
    FIELDS(dishDifficulty, likeDifficulty);
}

void LevelGenerator::Validate() {
    // `ChooseStep` returns an index from 0 to `STEPS - 1`, so a list of another length could not
    // serve every result.
    if (coinsDifficulty.size() != STEPS) throw ContentError(fmt::format("coinsDifficulty: needs {} steps", STEPS));
}

// Has to run before `LoadDifficulty`, which reads both lists. A container whose template is
// neither a dish nor an ingredient adds nothing.
void LevelGenerator::AddOpenContainer(const Container& container) {
    if (const Ref<FoodItem> dish = container.eatableTemplate.As<FoodItem>()) {
        availableFoodItems.push_back(dish);
    } else if (const Ref<Ingredient> ingredient = container.eatableTemplate.As<Ingredient>()) {
        availableIngredients.push_back(ingredient);
    }
}

void LevelGenerator::AddOpenFoodItem(FoodItem& item) { availableFoodItems.push_back(&item); }

// The config returned lasts until the next call, which destroys it in `StartAfresh`.
Ref<LevelConfig> LevelGenerator::LoadDifficulty(const LevelConfig& shift) {
    // Comes before the tests, so that a refused shift leaves no earlier result behind either.
    StartAfresh();
    if (!shift.isDynamic) return nullptr;
    const auto refuse = [](const std::string& why) {
        Log::Warning("no shift generated: {}", why);
        return nullptr;
    };
    if (shift.mainConstraint != MainConstraint::CUSTOMERS) return refuse("a shift against the clock has no orders");
    if (shift.constraintValue <= 0) return refuse("the shift has no customers");
    if (!RestaurantLoader::instance || !FoodManager::instance) return refuse("no kitchen is built");
    if (!CountUpgrades()) return refuse("the kitchen has no upgradable items");

    levelNo = LevelManager::instance ? LevelManager::instance->levelIndex + 1 : 0;
    selectedDifficulty = coinsDifficulty.at(ChooseStep(shift.difficulty));
    // The food numbers found by `FindOpenRecipes` are positions in this list, and they become the
    // `foodID` of the orders.
    foodItems = FoodManager::instance->foodItems;
    FindOpenRecipes();
    totalOrders = shift.constraintValue;
    // The density is the average number of dishes an order: 1.6 with 12 customers gives 19.2, cut
    // to 19.
    totalItems = Truncated(selectedDifficulty->foodDensity * static_cast<float>(shift.constraintValue));
    // The enumerators' values serve as indexes, so reordering either enum would pick the wrong
    // shares.
    const Shares& shares = SHARES[static_cast<int>(shift.levelTarget)][static_cast<int>(shift.difficulty)];
    if (const std::optional<std::string> problem = CountDraws(shares)) return refuse(*problem);

    DrawDishes();
    // Works on a copy, so the authored shift keeps its own orders and timings. The target and
    // limits carry over; the orders are cleared before the drawn ones go in.
    levelConfig = Instantiate(&shift.Object(), &Object())->GetComponent<LevelConfig>();
    levelConfig->customerWaitTime = static_cast<float>(selectedDifficulty->customerWaitTime);
    levelConfig->nextCustomerTime = selectedDifficulty->nextCustomerTime;
    levelConfig->initialCustomerSpawns = selectedDifficulty->initialCustomerSpawns;
    levelConfig->orders.clear();
    for (const DOrder& order : SpreadOverOrders()) {
        Order& made = levelConfig->orders.emplace_back();
        for (const DOrderItem& item : order.dOrderItems) made.orderItems.push_back({item.foodID, item.reciepeIndex});
    }
    return levelConfig;
}

// Clears the results of the last run but not `availableFoodItems` and `availableIngredients`,
// which were registered before it and are still needed.
void LevelGenerator::StartAfresh() {
    userFoodUpgrades = userPlateUpgrades = userToolsUpgrades = 0;
    totalFoodUpgrades = totalPlateUpgrades = totalToolsUpgrades = 0;
    openFoodItems.clear();
    openReciepes.clear();
    zeroMixFood.clear();
    oneMixFood.clear();
    multiMixFood.clear();
    allFoods.clear();
    totalItems = totalOrders = 0;
    noOfZeroMix = noOfOneMix = noOfMultiMix = 0;
    selectedDifficulty = nullptr;
    if (levelConfig) levelConfig->Object().Destroy();
    levelConfig = nullptr;
}

bool LevelGenerator::CountUpgrades() {
    for (const Ref<Loader>& slot : RestaurantLoader::instance->mainLoader->loaders) {
        if (!slot) continue;
        Log::Info("measuring {}", slot->Object().name);
        const int variants = static_cast<int>(slot->items.size());
        // `upgradeIndex` counts from 0, so a slot with three variants at index 1 adds 2 to the
        // player's sum and 3 to the total.
        const int level = slot->upgradeIndex + 1;
        if (slot->GetComponent<ContainerDataLoader>()) {
            totalFoodUpgrades += variants;
            userFoodUpgrades += level;
        } else if (slot->GetComponent<CookingToolDataLoader>()) {
            totalToolsUpgrades += variants;
            userToolsUpgrades += level;
        } else if (slot->GetComponent<PlateDataLoader>()) {
            totalPlateUpgrades += variants;
            userPlateUpgrades += level;
        } else if (const Ref<DispenserDataLoader> dispenser = slot->GetComponent<DispenserDataLoader>()) {
            // A dispenser counts twice, as a tool and as a food. The food has an upgrade level of
            // its own, which comes from the player's profile and not from the slot.
            totalToolsUpgrades += static_cast<int>(dispenser->equipmentData->cookTime.size());
            userToolsUpgrades += level;
            totalFoodUpgrades += static_cast<int>(dispenser->specialFoodItemData->itemCost.size());
            userFoodUpgrades += PlayerManager::instance->GetUpgradeIndex(dispenser->specialFoodItemData->itemId) + 1;
        }
    }
    // `ChooseStep` divides by this sum, so a kitchen where it is zero must be refused.
    return totalFoodUpgrades + totalPlateUpgrades + totalToolsUpgrades > 0;
}

// With food at 4 of 6, plates at 2 of 3 and tools at 3 of 6, the player has 4.8 + 2 + 3 = 9.8 of
// 15, which gives step 6. A hard shift makes that 7 or 8, a medium one 5 to 7, an easy one 3 or 4.
int LevelGenerator::ChooseStep(Difficulty difficulty) {
    const auto user = static_cast<float>(userFoodUpgrades) * FOOD_WEIGHT + static_cast<float>(userPlateUpgrades) +
                      static_cast<float>(userToolsUpgrades);
    const auto total = static_cast<float>(totalFoodUpgrades + totalPlateUpgrades + totalToolsUpgrades);
    int step = Truncated(user / total * 10);
    switch (difficulty) {
        case Difficulty::HARD: step += Random::Shared().Range(1, 3); break;
        case Difficulty::MEDIUM: step += Random::Shared().Range(-1, 2); break;
        case Difficulty::EASY: step += Random::Shared().Range(-3, -1); break;
    }
    // The food weight raises only the player's side, so a fully upgraded kitchen can pass 10 even
    // before the random shift; an easy shift in a poor kitchen can fall below 0.
    return std::clamp(step, 0, STEPS - 1);
}

void LevelGenerator::FindOpenRecipes() {
    for (const Ref<FoodItem>& open : availableFoodItems) {
        // Dishes are matched by class name, not by reference; an open dish that is not on the menu
        // is left out.
        const auto sameKind = [&](const Ref<FoodItem>& food) { return food->ClassName() == open->ClassName(); };
        const auto found = std::ranges::find_if(foodItems, sameKind);
        if (found != foodItems.end()) openFoodItems.push_back(static_cast<int>(found - foodItems.begin()));
    }
    const auto isOpen = [&](const Ref<Ingredient>& ingredient) {
        return std::ranges::any_of(availableIngredients, [&](const Ref<Ingredient>& available) {
            return available->ClassName() == ingredient->ClassName();
        });
    };
    for (const int food : openFoodItems) {
        // Stays parallel to `openFoodItems`: an entry is added for each open dish, even when none
        // of its recipes can be made.
        std::vector<RecipeConfigs>& recipes = openReciepes.emplace_back();
        const FoodItem& dish = *foodItems[food];
        for (int index = 0; index < std::ssize(dish.recipes); ++index) {
            const Recipe& recipe = *dish.recipes[index];
            // A recipe without ingredients passes as well, so the plain form of an open dish is
            // always available.
            if (!std::ranges::all_of(recipe.ingredients, isOpen)) continue;
            const int additions = static_cast<int>(recipe.ingredients.size());
            recipes.push_back({index, additions, FoodManager::instance->GetFoodCost(food, index)});
            (additions == 0 ? zeroMixFood : additions == 1 ? oneMixFood : multiMixFood).push_back({food, index});
        }
    }
}

std::optional<std::string> LevelGenerator::CountDraws(Shares shares) {
    // The share of a sort that the kitchen cannot make moves to the next simpler one. This test
    // comes first, so that with neither sort available everything ends up in `zero`. It also
    // leaves no count above zero for an empty list of one or more additions.
    if (multiMixFood.empty()) shares = {shares.zero, shares.one + shares.multi, 0};
    if (oneMixFood.empty()) shares = {shares.zero + shares.one, 0, shares.multi};
    const auto items = static_cast<float>(totalItems);
    // Each count is cut on its own, so the sum can fall short: 19 items at 0.25, 0.45 and 0.3 give
    // 4, 8 and 5, which is 17.
    noOfZeroMix = Truncated(shares.zero * items);
    noOfOneMix = Truncated(shares.one * items);
    noOfMultiMix = Truncated(shares.multi * items);
    // Plain dishes have no simpler sort to fall back on, and `DrawDishes` must not pick from an
    // empty list.
    if (noOfZeroMix > 0 && zeroMixFood.empty()) return "the kitchen makes no dish without additions";
    const int drawn = noOfZeroMix + noOfOneMix + noOfMultiMix;
    // Each order needs at least one dish and holds at most three, so 12 orders take from 12 to 36.
    if (drawn < totalOrders || drawn > MOST_DISHES * totalOrders) {
        return fmt::format("{} dishes cannot fill {} orders of one to {}", drawn, totalOrders, MOST_DISHES);
    }
    return std::nullopt;
}

void LevelGenerator::DrawDishes() {
    for (const auto& [count, kind] :
         {std::pair(noOfZeroMix, &zeroMixFood), {noOfOneMix, &oneMixFood}, {noOfMultiMix, &multiMixFood}}) {
        // Picking leaves the recipe in its list, so the same dish can be drawn several times.
        for (int i = 0; i < count; ++i) allFoods.push_back(Random::Shared().Pick(*kind));
    }
}

// Every order first takes one dish; the rest go one by one to orders that have room, of which there is always one
// since no more than three dishes an order are drawn.
std::vector<DOrder> LevelGenerator::SpreadOverOrders() {
    std::vector<DOrder> orders(totalOrders);
    // Cannot run out, since `CountDraws` refused any total below the number of orders. `allFoods`
    // is grouped by sort, and taking at random is what mixes the sorts.
    for (DOrder& order : orders) order.dOrderItems.push_back(TakeAny(allFoods));
    while (!allFoods.empty()) {
        // Gathered anew for each dish, because the last one may have filled its order.
        std::vector<DOrder*> withRoom;
        for (DOrder& order : orders) {
            if (std::ssize(order.dOrderItems) < MOST_DISHES) withRoom.push_back(&order);
        }
        Random::Shared().Pick(withRoom)->dOrderItems.push_back(TakeAny(allFoods));
    }
    return orders;
}
