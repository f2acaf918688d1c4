/*
 * Keeps a player's delayed memory of a shift as times on the real clock. Watch notes when each
 * sign began to show and when each customer was first and last seen; the queries hold those times
 * against the delay. They see only what the latest Watch recorded, so a sign that comes and goes
 * between two calls is missed.
 */
#include "driver/players/Attention.h"

#include <algorithm>

#include "play/customers/Customer.h"
#include "play/customers/CustomersManager.h"
#include "play/kitchen/Ingredient.h"
#include "stations/batch/BatchDispenser.h"

namespace {

/// How much of the burning dial runs down before its food comes first.
constexpr float ALARMING_SHARE = 0.3f;

}  // namespace

void Attention::Watch() {
    for (const Line& line : kitchen.lines) WatchLine(line);
    // A customer who has left stays in mind for the delay: with 0.5 seconds, one last seen at 10.0
    // is still remembered at 10.4 and dropped at 10.6.
    std::erase_if(guests, [this](const Guest& guest) { return Time::RealNow() - guest.lastSeen > delay; });
    for (const Ref<Customer>& customer : CustomersManager::instance->SeatedCustomers()) {
        if (customer->isCharacterReached) WatchCustomer(*customer);
    }
}

void Attention::WatchLine(const Line& line) {
    WatchTools(line.dish);
    for (const Supply& supply : line.ingredients) WatchTools(supply);
    for (const Ref<BatchDish>& place : line.row) Note(*place, Sign::READY, place->IsReady());
    // Other kinds of machine never get this sign, so IsIdle stays false for them.
    if (const auto machine = line.machine.As<TapStartedDispenser>()) Note(*machine, Sign::IDLE, !machine->isCooking);
}

void Attention::WatchTools(const Supply& supply) {
    for (const Ref<CookingTool>& tool : supply.tools) {
        Note(*tool, Sign::READY, !tool->isEmpty && !tool->isCooking);
        Note(*tool, Sign::BURNT, tool->isBurned);
    }
}

void Attention::WatchCustomer(Customer& customer) {
    auto guest = std::ranges::find_if(guests, [&](const Guest& each) { return &*each.customer == &customer; });
    if (guest == guests.end()) guest = guests.insert(guest, {&customer, Time::RealNow()});
    guest->lastSeen = Time::RealNow();
    // The list is read anew at each call, so a picture that has gone from the bubble leaves the
    // wishes without delay.
    guest->wishes.resize(customer.foodOrderList.size());
    for (size_t i = 0; i < guest->wishes.size(); ++i) {
        const FoodItem& picture = *customer.foodOrderList[i];
        guest->wishes[i].dish = picture.name;
        guest->wishes[i].ingredients = picture.ingredients;
        guest->wishes[i].patience = customer.Patience();
    }
}

void Attention::Note(const Component& thing, Sign sign, bool shows) {
    if (shows) {
        // try_emplace keeps the time of the first sighting while the sign lasts. Erasing it below
        // makes the delay start over the next time.
        signs.try_emplace({&thing, sign}, Time::RealNow());
    } else {
        signs.erase({&thing, sign});
    }
}

bool Attention::HasNoticed(const Component& thing, Sign sign, float secondsAgo) const {
    const auto found = signs.find({&thing, sign});
    return found != signs.end() && Time::RealNow() - found->second >= delay + secondsAgo;
}

std::vector<Wish> Attention::Wishes() const {
    std::vector<Wish> wishes;
    for (const Guest& guest : guests) {
        if (Time::RealNow() - guest.firstSeen < delay) continue;
        wishes.insert(wishes.end(), guest.wishes.begin(), guest.wishes.end());
    }
    // Wishes of equal patience, such as those of one customer, keep their order, which stops the
    // plans from flickering between them.
    std::ranges::stable_sort(wishes, {}, &Wish::patience);
    return wishes;
}

// The gravest state is tested first, as a tool can carry several signs. With a burnTime of 10 and
// a delay of 0.5, food is READY after 0.5 seconds and ABOUT_TO_BURN after 0.3 * 10 + 0.5 = 3.5.
// Until it is noticed, finished food still reads as COOKING.
Attention::Pan Attention::StateOf(const CookingTool& tool) const {
    if (tool.isEmpty) return Pan::EMPTY;
    if (HasNoticed(tool, Sign::BURNT)) return Pan::BURNT;
    if (HasNoticed(tool, Sign::READY, ALARMING_SHARE * tool.burnTime)) return Pan::ABOUT_TO_BURN;
    return HasNoticed(tool, Sign::READY) ? Pan::READY : Pan::COOKING;
}
