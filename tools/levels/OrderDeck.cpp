/*
 * Weighs the entries that a shift offers and turns the weights into orders. The constructor draws
 * a weight for each food and recipe, scales the shares to a total of 1 and then makes room for
 * what is new. Deal puts the tutorial's opening orders first, works out how many of each dish the
 * shares call for, and spreads these over the remaining customers. The shift is held by reference
 * and has to outlive the deck.
 */
#include "levels/OrderDeck.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "driver/DoneFlags.h"
#include "engine/content/EnumNames.h"

namespace {

constexpr int MOST_DISHES = 3;
constexpr float FEATURED_SHARE = 0.45f;
/// Beside a cooked dish's 1.
constexpr float MACHINE_FOOD_WEIGHT = 0.55f;
constexpr Vec2 FOOD_FAVOUR{0.65f, 1.35f};
constexpr Vec2 RECIPE_FAVOUR{0.5f, 1.5f};
/// By what each further ingredient multiplies a recipe's weight, from the gentlest shift to the hardest.
constexpr Vec2 INGREDIENT_FACTOR{0.8f, 1.5f};

}  // namespace

OrderDeck::OrderDeck(const Outline& shift) : shift(shift) {
    Random random(shift.seed);
    for (int foodID = 0; foodID <= shift.venue->menu.back().item.foodID; ++foodID) AddFood(foodID, random);
    ScaleTo(1, [](const Card&) { return true; });
    Feature();
}

void OrderDeck::AddFood(int foodID, Random& random) {
    float weight = random.Within(FOOD_FAVOUR);
    for (const MenuEntry& entry : shift.venue->menu) {
        if (entry.item.foodID != foodID || !shift.Offers(entry)) continue;
        // A recipe of three kinds weighs 0.8 cubed, or 0.512, at hardness 0, but 1.5 cubed, or
        // 3.375, at hardness 1, before its random favour.
        const float richness = std::pow(shift.Along(INGREDIENT_FACTOR), static_cast<float>(entry.kinds.size()));
        cards.push_back({&entry, richness * random.Within(RECIPE_FAVOUR)});
    }
    if (!cards.empty() && cards.back().entry->comesFromMachine) weight *= MACHINE_FOOD_WEIGHT;
    // Brings the food's recipes to its weight together, so a food with many recipes does not crowd
    // out one with few.
    ScaleTo(weight, [foodID](const Card& card) { return card.entry->item.foodID == foodID; });
}

void OrderDeck::Feature() {
    const auto isNew = [this](const Card& card) { return shift.Features(*card.entry); };
    if (std::ranges::none_of(cards, isNew)) return;
    ScaleTo(FEATURED_SHARE, isNew);
    ScaleTo(1 - FEATURED_SHARE, std::not_fn(isNew));
}

void OrderDeck::ScaleTo(float total, const std::function<bool(const Card&)>& isChosen) {
    float sum = 0;
    for (const Card& card : cards) sum += isChosen(card) ? card.share : 0;
    // When no card is chosen the sum stays 0, but then nothing is divided by it.
    for (Card& card : cards) card.share *= isChosen(card) ? total / sum : 1;
}

std::vector<Order> OrderDeck::Deal(int customers, float dishesPerOrder) const {
    std::vector<Order> orders = OpeningOrders();
    // The size is unsigned, so there must be at least as many customers as opening orders.
    std::vector<Order> dealt(customers - orders.size());
    Random random(shift.seed);
    std::vector<OrderItem> dishes = Dishes(static_cast<int>(std::lround(dishesPerOrder * dealt.size())));
    random.Shuffle(dishes);

    // Everybody takes one dish; the others go to whoever has room.
    std::vector<Order*> takers, room;
    for (Order& order : dealt) {
        takers.push_back(&order);
        room.insert(room.end(), MOST_DISHES - 1, &order);
    }
    random.Shuffle(room);
    takers.insert(takers.end(), room.begin(), room.end());
    // With 10 dealt orders and 1.5 dishes each, 15 dishes go out: one per order, then 5 into
    // random room. Beyond three per order, at() throws.
    for (size_t i = 0; i < dishes.size(); ++i) takers.at(i)->orderItems.push_back(dishes[i]);

    orders.insert(orders.end(), dealt.begin(), dealt.end());
    return orders;
}

// Each dish goes to the entry that is furthest behind its share.
std::vector<OrderItem> OrderDeck::Dishes(int count) const {
    std::vector<OrderItem> dishes;
    while (std::ssize(dishes) < count) {
        // Shares of 0.5, 0.25 and 0.25 over 4 dishes call for 2, 1 and 1, and the dishes come out
        // just so.
        const auto arrears = [&](const Card& card) {
            return card.share * count - std::ranges::count(dishes, card.entry->item);
        };
        dishes.push_back(std::ranges::max(cards, {}, arrears).entry->item);
    }
    return dishes;
}

std::vector<Order> OrderDeck::OpeningOrders() const {
    const TutorialOccasion* tutorial = OccasionAt(ShippedOccasions(), shift.number);
    if (!tutorial) return {};
    std::vector<Order> orders;
    for (std::string_view spellings : tutorial->openingOrders) {
        Order& order = orders.emplace_back();
        while (!spellings.empty()) {
            const std::string spelling(TakeListedName(spellings));
            const auto entry = std::ranges::find(shift.venue->menu, spelling, &MenuEntry::spelling);
            if (entry == shift.venue->menu.end()) throw std::runtime_error("a tutorial serves no such " + spelling);
            order.orderItems.push_back(entry->item);
        }
    }
    return orders;
}
