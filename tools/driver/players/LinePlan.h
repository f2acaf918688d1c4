#pragma once

#include <optional>
#include <vector>

#include "driver/players/Attention.h"

/// Which of a line's dishes is meant for which wish, and what follows from that.
struct LinePlan {
    /// A plate, or a place in a machine's row.
    struct Place {
        SceneObject* control = nullptr;
        /// Empty while the place is.
        Ref<FoodItem> dish;
        /// What its dish is to become, if anybody wants it.
        const Wish* goal = nullptr;
    };

    /// The wishes have to outlive the plan.
    LinePlan(const Line& line, const Attention& attention, const std::vector<Wish>& allWishes);

    const Line& line;
    /// Those for this line's dish, the most impatient first.
    std::vector<const Wish*> wishes;
    /// In the order in which the kitchen tries them.
    std::vector<Place> places;

    const Place* PlaceFor(const Wish& wish) const;
    const Place* EmptyPlace() const;
    /// A dish that nobody wants.
    const Place* Leftover() const;
    /// Where a tap would send this ingredient.
    const Place* FirstToAccept(const Ingredient& ingredient) const;

    /// Whether every recipe of the dish holds it, so that it can be made before anybody asks.
    bool IsStaple(const Eatable& food) const;
    /// How many more of it the wishes need than lie on the places.
    int Shortage(const Eatable& food) const;
    /// How many of it could come off the tools before they burn.
    int RoomFor(const Eatable& food) const;

    /// Whether a dish with these ingredients holds the food. Every dish holds its own base.
    static bool Holds(const Ingredients& ingredients, const Eatable& food);

private:
    void ReserveFinishedDish(const Wish& wish);
    void ReserveNearestDish(const Wish& wish);
};
