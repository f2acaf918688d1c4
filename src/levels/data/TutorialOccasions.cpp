/*
 * Finds the lesson that belongs to a shift and tells whether a food should wait for a later
 * lesson. Both read the same list of rows. The opening orders in those rows are plain text, which
 * `SpellOrder` writes from class names and `KindsIn` takes apart again, so the two must agree on
 * the separators.
 */
#include "levels/data/TutorialOccasions.h"

#include <algorithm>

#include "engine/content/EnumNames.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "levels/data/Recipe.h"
#include "play/customers/Order.h"
#include "play/kitchen/FoodData.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/Ingredient.h"

REGISTER_COMPONENTS(TutorialOccasions);

std::vector<std::string> TutorialOccasion::DoneKeys() const {
    std::vector<std::string> keys;
    // A reminder goes to a player who has had the lesson, so it leaves only its replay key.
    if (!isReminder) keys.push_back(tutorial);
    if (!replayKey.empty()) keys.push_back(replayKey);
    return keys;
}

void TutorialOccasion::Describe(Fields& fields) {
    REQUIRED_FIELDS(region, level, tutorial);
    FIELDS(shift, target, replayKey, isReminder, openingOrders);
}

const TutorialOccasions& TutorialOccasions::Shipped() { return *Resources::Shipped().Load<TutorialOccasions>(PATH); }

void TutorialOccasions::Describe(Fields& fields) { REQUIRED_FIELDS(occasions); }

const TutorialOccasion* OccasionAt(const std::vector<TutorialOccasion>& occasions, ShiftNumber number) {
    const auto found = std::ranges::find_if(occasions, [number](const TutorialOccasion& occasion) {
        // Rows with a target are passed over, because their numbers name the shift that must come
        // first, not the one they open.
        return !occasion.target && occasion.Number() == number;
    });
    return found != occasions.end() ? &*found : nullptr;
}

// Splits "Puri+Onion, ColaItem" into Puri, Onion and ColaItem. The results are views into
// `spelling`, whose text must outlive them.
std::vector<std::string_view> KindsIn(std::string_view spelling) {
    std::vector<std::string_view> kinds;
    while (!spelling.empty()) {
        std::string_view dish = TakeListedName(spelling);
        for (size_t mark = dish.find('+'); mark != dish.npos; mark = dish.find('+')) {
            kinds.push_back(dish.substr(0, mark));
            dish.remove_prefix(mark + 1);
        }
        kinds.push_back(dish);
    }
    return kinds;
}

bool IsTaughtLater(const std::vector<TutorialOccasion>& occasions, std::string_view kind, ShiftNumber number) {
    const TutorialOccasion* teacher = nullptr;
    for (const TutorialOccasion& occasion : occasions) {
        const bool serves = std::ranges::any_of(occasion.openingOrders, [kind](const std::string& order) {
            return std::ranges::count(KindsIn(order), kind) > 0;
        });
        // Keeps the earliest lesson that serves the food, comparing region, then level, then
        // shift.
        if (serves && (!teacher || occasion.Number() < teacher->Number())) teacher = &occasion;
    }
    // If the first lesson is on shift 3 of a level, the answer is true for shifts 1 and 2 of that
    // level and false for every other shift. A food that no lesson serves is never held back.
    return teacher && teacher->region == number.region && teacher->level == number.level &&
           teacher->shift > number.shift;
}

std::string SpellOrder(const Order& order, const FoodData& menu) {
    std::string text;
    for (const OrderItem& item : order.orderItems) {
        // `at` throws when the item or its recipe is not on the menu.
        const FoodItem& dish = *menu.foodItems.at(item.foodID);
        text += (text.empty() ? "" : ", ") + dish.ClassName();
        for (const auto& ingredient : dish.recipes.at(item.reciepeIndex)->ingredients) {
            text += "+" + ingredient->ClassName();
        }
    }
    return text;
}
