/*
 * Lists a shift's fields for the content system and recounts the two totals that follow from its
 * orders.
 */
#include "levels/data/LevelConfig.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(LevelConfig);

void LevelConfig::Describe(Fields& fields) {
    FIELDS(levelTarget, targetValue, mainConstraint, constraintValue, specialConstraint, multiplier, orders);
    FIELDS(initialCustomerSpawns, foodDensity, totalItems, totalOrders, customerWaitTime);
    FIELDS(nextCustomerTime, timeVariation, firstCustomerSpawnTime, isDynamic, difficulty);
}

void LevelConfig::SetData() {
    totalOrders = static_cast<int>(orders.size());
    // Starts again from zero, so that a repeated call does not add to the earlier count.
    totalItems = 0;
    for (const Order& order : orders) totalItems += static_cast<int>(order.orderItems.size());
}
