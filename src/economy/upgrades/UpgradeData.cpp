/*
 * Names the fields of the upgrade tables and checks that their lists run parallel to upgradeCost,
 * whose length defines the number of levels. Derived tables call the base Describe first, so the
 * shared fields stay included.
 */
#include "economy/upgrades/UpgradeData.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(ContainerData, EquipmentData, PlateData, SpecialFoodItemData, RestaurantUpgradesData);

void UpgradeData::Describe(Fields& fields) { REQUIRED_FIELDS(itemId, itemName, opensAtLevel, upgradeCost); }

// Four upgrade costs with three cook times throw "cookTime has 3 entries for 4 levels". Without
// this, a lookup by level could run past the shorter list.
void UpgradeData::RequireEveryLevel(const std::vector<int>& table, const std::string& tableName) const {
    if (table.size() == upgradeCost.size()) return;
    throw ContentError(fmt::format("{} has {} entries for {} levels", tableName, table.size(), upgradeCost.size()));
}

void PricedUpgradeData::Describe(Fields& fields) {
    UpgradeData::Describe(fields);
    REQUIRED_FIELDS(itemCost);
}

void EquipmentData::Describe(Fields& fields) {
    UpgradeData::Describe(fields);
    REQUIRED_FIELDS(cookTime, burnTime, numberOfServings);
}

void EquipmentData::Validate() {
    RequireEveryLevel(cookTime, "cookTime");
    RequireEveryLevel(burnTime, "burnTime");
    RequireEveryLevel(numberOfServings, "numberOfServings");
}

void PlateData::Describe(Fields& fields) {
    UpgradeData::Describe(fields);
    REQUIRED_FIELDS(numberOfServings);
}

void RestaurantUpgradesData::Describe(Fields& fields) { REQUIRED_FIELDS(upgradesData); }
