/*
 * Matches the dishes on one line with the wishes for them. The constructor lists the places, picks
 * out this line's wishes and reserves dishes in two passes; the queries then read the result.
 * Wishes and goals are pointers into the caller's list, and a wish is recognised by its address.
 * The plan is a snapshot, so places should not be added or removed once pointers to them are out.
 */
#include "driver/players/LinePlan.h"

#include <algorithm>

#include "engine/input/TapArea.h"
#include "levels/data/Recipe.h"
#include "play/kitchen/Ingredient.h"

namespace {

using Place = LinePlan::Place;

template <class Condition>
const Place* First(const std::vector<Place>& places, const Condition& condition) {
    const auto found = std::ranges::find_if(places, condition);
    return found != places.end() ? &*found : nullptr;
}

// A dish qualifies if it holds nothing that the wish lacks. One without any ingredients therefore
// suits every wish.
bool CouldBecome(const Place& place, const Wish& wish) {
    if (!place.dish || place.goal) return false;
    return std::ranges::all_of(place.dish->ingredients,
                               [&](const auto& held) { return LinePlan::Holds(wish.ingredients, *held); });
}

}  // namespace

LinePlan::LinePlan(const Line& line, const Attention& attention, const std::vector<Wish>& allWishes) : line(line) {
    for (const Ref<ServingPlate>& plate : line.plates) places.push_back({&plate->Object(), plate->currentFoodItem});
    for (const Ref<BatchDish>& place : line.row) {
        // A place without a tap area of its own is tapped through the handler of its row.
        SceneObject& control = place->GetComponent<TapArea>() ? place->Object() : line.rowHandler->Object();
        // A dish whose readiness has not been noticed yet makes its place look empty.
        places.push_back({&control, attention.IsReady(*place) ? place->foodItem : nullptr});
    }
    for (const Wish& wish : allWishes) {
        if (wish.dish == line.dish.food->name) wishes.push_back(&wish);
    }
    // Finished dishes go first, for all wishes. Otherwise an impatient wish for lettuce and tomato
    // could claim a dish with lettuce alone, which already is what somebody else ordered.
    for (const Wish* wish : wishes) ReserveFinishedDish(*wish);
    for (const Wish* wish : wishes) {
        if (!PlaceFor(*wish)) ReserveNearestDish(*wish);
    }
}

// A plain dish could become anything, and so is left for whoever has waited longest.
void LinePlan::ReserveFinishedDish(const Wish& wish) {
    if (std::ranges::all_of(wish.ingredients, [this](const auto& kind) { return IsStaple(*kind); })) return;
    const auto finished = std::ranges::find_if(places, [&](const Place& place) {
        // Nothing foreign on the dish and the same number of ingredients: together that means
        // finished, as long as no ingredient is repeated.
        return CouldBecome(place, wish) && place.dish->ingredients.size() == wish.ingredients.size();
    });
    if (finished != places.end()) finished->goal = &wish;
}

void LinePlan::ReserveNearestDish(const Wish& wish) {
    Place* nearest = nullptr;
    for (Place& place : places) {
        if (!CouldBecome(place, wish)) continue;
        // The fullest dish needs the fewest additions: for a wish of three ingredients, one that
        // holds two beats one that holds one. On a tie the earlier place stays.
        if (!nearest || place.dish->ingredients.size() > nearest->dish->ingredients.size()) nearest = &place;
    }
    if (nearest) nearest->goal = &wish;
}

const Place* LinePlan::PlaceFor(const Wish& wish) const {
    // Compares addresses, so an equal copy of a wish finds nothing.
    return First(places, [&](const Place& place) { return place.goal == &wish; });
}

const Place* LinePlan::EmptyPlace() const {
    return First(places, [](const Place& place) { return !place.dish; });
}

const Place* LinePlan::Leftover() const {
    return First(places, [](const Place& place) { return place.dish && !place.goal; });
}

const Place* LinePlan::FirstToAccept(const Ingredient& ingredient) const {
    // Goals play no part here: the place found may be reserved for another wish than the one the
    // ingredient is meant for.
    return First(places, [&](const Place& place) { return place.dish && ingredient.CanBeAddedTo(*place.dish); });
}

bool LinePlan::IsStaple(const Eatable& food) const {
    return std::ranges::all_of(line.dish.food.As<FoodItem>()->recipes,
                               [&](const Ref<Recipe>& recipe) { return Holds(recipe->ingredients, food); });
}

int LinePlan::Shortage(const Eatable& food) const {
    // Counts wishes, and only their reserved dishes can cover them. If three wishes want the food
    // and one has a dish that holds it, the shortage is 2, even if a leftover holds it too.
    return static_cast<int>(std::ranges::count_if(wishes, [&](const Wish* wish) {
        const Place* place = PlaceFor(*wish);
        return Holds(wish->ingredients, food) && !(place && Holds(place->dish->ingredients, food));
    }));
}

int LinePlan::RoomFor(const Eatable& food) const {
    return static_cast<int>(std::ranges::count_if(places, [&](const Place& place) {
        // Only a leftover that already holds the food gives no room. An empty plate, a reserved
        // dish and such a leftover make 2.
        return !place.dish || place.goal || !Holds(place.dish->ingredients, food);
    }));
}

bool LinePlan::Holds(const Ingredients& ingredients, const Eatable& food) {
    // A food item is the base itself, which the ingredient lists need not name. Other foods are
    // matched by class name, so separate pieces of one kind count as the same.
    if (dynamic_cast<const FoodItem*>(&food)) return true;
    return std::ranges::any_of(ingredients, [&](const auto& kind) { return kind->ClassName() == food.ClassName(); });
}
