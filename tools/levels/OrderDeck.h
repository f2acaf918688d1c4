#pragma once

#include <functional>
#include <vector>

#include "engine/core/Random.h"
#include "levels/Outline.h"

/// A shift's menu, with the share that each entry has of its orders. Every shift has favourites of its own, harder ones
/// lean towards more toppings, and what is new takes a large part.
class OrderDeck {
public:
    explicit OrderDeck(const Outline& shift);

    /// The mean of some figure over the dishes that will be ordered.
    template <class Figure>
    float Mean(const Figure& figureOf) const {
        float mean = 0;
        for (const Card& card : cards) mean += card.share * static_cast<float>(figureOf(*card.entry));
        return mean;
    }

    /// They begin with those that the shift's tutorial serves.
    std::vector<Order> Deal(int customers, float dishesPerOrder) const;

private:
    struct Card {
        const MenuEntry* entry;
        float share;
    };

    void AddFood(int foodID, Random& random);
    void Feature();
    void ScaleTo(float total, const std::function<bool(const Card&)>& isChosen);
    std::vector<OrderItem> Dishes(int count) const;
    std::vector<Order> OpeningOrders() const;

    const Outline& shift;
    std::vector<Card> cards;
};
