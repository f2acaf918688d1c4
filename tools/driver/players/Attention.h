#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "driver/players/KitchenWiring.h"

class Customer;

using Ingredients = std::vector<Ref<Ingredient>>;

/// One picture in a customer's bubble.
struct Wish {
    std::string dish;
    Ingredients ingredients;
    /// The fill of that customer's bar.
    float patience = 1;
};

/// What a player has taken in of a shift. They know at once what their own tap did; whatever happens by itself (food
/// getting ready or burning, a customer coming or giving up) they notice only after a delay.
class Attention {
public:
    enum class Pan { EMPTY, COOKING, READY, ABOUT_TO_BURN, BURNT };

    Attention(const KitchenWiring& kitchen, float delay) : kitchen(kitchen), delay(delay) {}

    /// Once a frame.
    void Watch();

    /// The most impatient first.
    std::vector<Wish> Wishes() const;
    Pan StateOf(const CookingTool& tool) const;
    bool IsReady(const BatchDish& place) const { return HasNoticed(place, Sign::READY); }
    bool IsIdle(const Dispenser& machine) const { return HasNoticed(machine, Sign::IDLE); }

private:
    enum class Sign { READY, BURNT, IDLE };

    /// A customer, whose wishes stay in mind until their going is noticed.
    struct Guest {
        Ref<Customer> customer;
        double firstSeen = 0;
        double lastSeen = 0;
        std::vector<Wish> wishes;
    };

    void WatchLine(const Line& line);
    void WatchTools(const Supply& supply);
    void WatchCustomer(Customer& customer);
    void Note(const Component& thing, Sign sign, bool shows);
    bool HasNoticed(const Component& thing, Sign sign, float secondsAgo = 0) const;

    const KitchenWiring& kitchen;
    float delay;
    /// Since when each sign has been showing.
    std::map<std::pair<const Component*, Sign>, double> signs;
    std::vector<Guest> guests;
};
