// What the content check asks of a restaurant's dishes and recipes.
#include <fmt/ranges.h>

#include <algorithm>
#include <set>

#include "levels/assembly/rules/CheckedKitchen.h"
#include "levels/data/Recipe.h"
#include "play/kitchen/Dispenser.h"
#include "play/kitchen/FoodData.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/Ingredient.h"
#include "play/kitchen/RestaurantItem.h"

namespace {

using Ingredients = std::vector<Ref<Ingredient>>;
using Kinds = std::vector<std::string>;

/// The only dispenser foods whose dishes lay a plate under them.
const std::set<std::string> PLATED_BATCH_FOODS = {"Kebab", "Momo", "Cake"};

// Keeps the given order and any repeats. Combinations are compared by these class names, so two
// different ingredients of one class count as the same.
Kinds KindsOf(const Ingredients& ingredients) {
    Kinds kinds;
    for (const Ref<Ingredient>& ingredient : ingredients) kinds.push_back(ingredient->ClassName());
    return kinds;
}

/// The slot in which the food of this one ends up.
const Loader& Destination(const Loader& start) {
    const Loader* slot = &start;
    // Stops as soon as a slot comes up twice. A slot whose station requires no other stays where
    // it is and fails the next insert, and a ring of slots ends the walk too. With A requiring B,
    // and B requiring C, the walk from A returns C.
    for (std::set<const Loader*> passed; passed.insert(slot).second;) {
        const Ref<RestaurantItem> station = slot->Object().GetComponentInChildren<RestaurantItem>();
        if (station && station->requiredLoader) slot = station->requiredLoader;
    }
    return *slot;
}

/// What its recipes name, and whatever else the kitchen offers to the plates on which it lies.
Ingredients IngredientsReaching(const CheckedKitchen& kitchen, const Loader& source, const FoodItem& dish) {
    // May hold an ingredient twice, once from a recipe and once from its slot; CollectCombinations
    // discards the repeats.
    Ingredients reaching;
    for (const Ref<Recipe>& recipe : dish.recipes) {
        reaching.insert(reaching.end(), recipe->ingredients.begin(), recipe->ingredients.end());
    }
    for (const Ref<Loader>& slot : kitchen.Slots()) {
        const Ref<Ingredient> ingredient = CheckedKitchen::FoodOf(*slot).As<Ingredient>();
        // Slots are compared by address: an ingredient reaches the dish when both walks end at the
        // very same slot. The source slot can match itself, but only an ingredient is added.
        if (ingredient && &Destination(*slot) == &Destination(source)) reaching.push_back(ingredient);
    }
    return reaching;
}

// Searches depth first from the present ingredients, adding one more wherever CanJoin allows it.
// If X and Y may each join once, starting from nothing finds the empty list, X, X + Y and Y. Only
// repeats are cut off here, so the search relies on CanJoin to refuse further ingredients at some
// point.
void CollectCombinations(Ingredients present, const Ingredients& offered, std::set<Kinds>& found) {
    Ingredient::SortByKind(present);
    // Sorting first gives Y + X the same key as X + Y, so the second way to reach a combination
    // ends here.
    if (!found.insert(KindsOf(present)).second) return;
    for (const Ref<Ingredient>& next : offered) {
        if (!next->CanJoin(present)) continue;
        Ingredients more = present;
        more.push_back(next);
        CollectCombinations(more, offered, found);
    }
}

/// A dish that matches no recipe takes the base name, and would pass for the plain dish.
void CheckCombinations(const CheckedKitchen& kitchen, const Loader& slot, const FoodItem& dish) {
    std::set<Kinds> listed, possible;
    CollectCombinations({}, IngredientsReaching(kitchen, slot, dish), possible);
    for (const Ref<Recipe>& recipe : dish.recipes) {
        const Kinds kinds = KindsOf(recipe->ingredients);
        listed.insert(kinds);
        // The possible combinations are sorted, so a recipe in another order could not be found
        // among them and gets its own report. Its sorted form may then be reported below as
        // missing, because the list holds it as written.
        if (!std::ranges::is_sorted(kinds)) {
            kitchen.Report(*recipe, "its ingredients are not in ascending order of class name");
        } else if (!possible.contains(kinds)) {
            kitchen.Report(*recipe, "the ingredient rules do not let a player make it");
        }
    }
    // The empty list stands for the plain dish. Only a dish that has it as a recipe must list
    // every combination that can be made.
    if (!listed.contains(Kinds())) return;
    for (const Kinds& kinds : possible) {
        if (!listed.contains(kinds)) kitchen.Report(dish, "{} can be made but is no recipe", fmt::join(kinds, " + "));
    }
}

void CheckOwnPlate(const CheckedKitchen& kitchen, const Loader& slot, const FoodItem& dish) {
    const bool isDispensed = slot.Object().GetComponentInChildren<Dispenser>() != nullptr;
    // A dispensed dish may have a plate only if its class is in the set above; any other dish may
    // have one unless it is an IceCream. The rule works one way: a dish with hasPlate off is never
    // reported.
    const bool mayHavePlate =
        isDispensed ? PLATED_BATCH_FOODS.contains(dish.ClassName()) : dish.ClassName() != "IceCream";
    if (dish.hasPlate && !mayHavePlate) kitchen.Report(dish, "hasPlate must be off");
}

bool Names(const FoodData& menu, const Eatable* food) {
    // Compares the objects themselves, so a copy with the same name or class does not count.
    const auto isFood = [&](const auto& named) { return named.Get() == food; };
    const auto needsFood = [&](const Ref<Recipe>& recipe) { return std::ranges::any_of(recipe->ingredients, isFood); };
    return std::ranges::any_of(menu.foodItems, [&](const Ref<FoodItem>& dish) {
        return isFood(dish) || std::ranges::any_of(dish->recipes, needsFood);
    });
}

/// Upgrades are applied to the station's template, so orders have to show and price that very object.
void CheckIsOnMenu(const CheckedKitchen& kitchen, const Loader& slot, const Eatable& food) {
    // The search goes upwards from the food, not from the slot, so a food that lies under no food
    // list is reported as well.
    const Ref<FoodData> menu = food.Object().GetComponentInParent<FoodData>();
    if (!menu || !Names(*menu, &food)) {
        kitchen.Report(slot, "no dish or recipe of the food list names its {}", food.name);
    }
}

void CheckMenu(const CheckedKitchen& kitchen) {
    // One set serves the whole kitchen, so a recipe name may not come back under another dish
    // either, while each kitchen starts with an empty set.
    std::set<std::string> recipeNames;
    for (const Ref<Loader>& slot : kitchen.Slots()) {
        const Ref<Eatable> food = CheckedKitchen::FoodOf(*slot);
        if (food) CheckIsOnMenu(kitchen, *slot, *food);
        const Ref<FoodItem> dish = food.As<FoodItem>();
        // Plain ingredients and slots without food are done at this point, as the remaining checks
        // need a dish with recipes.
        if (!dish) continue;
        CheckCombinations(kitchen, *slot, *dish);
        CheckOwnPlate(kitchen, *slot, *dish);
        for (const Ref<Recipe>& recipe : dish->recipes) {
            if (!recipeNames.insert(recipe->name).second) {
                kitchen.Report(*recipe, "\"{}\" names two recipes", recipe->name);
            }
        }
    }
}

void CheckMenus(ContentCheck& check) { std::ranges::for_each(CheckedKitchen::AllIn(check), CheckMenu); }

}  // namespace

REGISTER_CONTENT_RULE(CheckMenus);
