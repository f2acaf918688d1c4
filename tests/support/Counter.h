#pragma once

#include "driver/Driver.h"
#include "play/customers/Customer.h"
#include "play/customers/CustomersManager.h"
#include "play/kitchen/FoodItem.h"
#include "play/shift/GamePlayManager.h"

/// The customers' side of a running shift in the first restaurant, for tests that have no need to cook.
namespace Counter {

constexpr OrderItem COLA{0, 0};
constexpr OrderItem PURI{1, 0};
constexpr OrderItem ONION_PURI{1, 4};

inline std::vector<Ref<Customer>> Seated() { return CustomersManager::instance->SeatedCustomers(); }

inline void WaitForOrders(Driver& game, size_t count) {
    game.WaitUntil([&] { return CustomersManager::instance->isCustomerReached.size() >= count; });
}

/// Offers a finished dish, as a plate does.
inline bool Offer(OrderItem item) {
    const Ref<FoodItem> dish = CustomersManager::instance->GetDish(item);
    if (CustomersManager::instance->CanGiveFoodItem(dish)) return true;
    dish->DeSpawnSelf();
    return false;
}

}  // namespace Counter
