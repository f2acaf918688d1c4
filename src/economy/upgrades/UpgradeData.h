#pragma once

#include <string>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/scene/Component.h"

/// The kinds of value that the upgrade shop shows.
enum class UpgradeType { TIME, PLATE, COIN };
ENUM_NAMES(UpgradeType, TIME, PLATE, COIN)

/// The table of one upgradable kitchen item. Entry k of each list holds for upgrade level k.
class UpgradeData : public DataAsset {
public:
    /// Its key in the profile, and of its "opened" flag in the stored settings.
    std::string itemId;
    std::string itemName;
    /// Counted from 1 within the region.
    int opensAtLevel = 1;
    /// The coins that it takes to reach each level; the first entry is never charged.
    std::vector<int> upgradeCost;

    bool IsFullyUpgraded(int upgradeIndex) const { return upgradeIndex >= std::ssize(upgradeCost) - 1; }

    void Describe(Fields& fields) override;

protected:
    /// Refuses a list that is not as long as `upgradeCost`.
    void RequireEveryLevel(const std::vector<int>& table, const std::string& tableName) const;
};

/// The table of something that customers pay for: what it earns at each level.
class PricedUpgradeData : public UpgradeData {
public:
    std::vector<int> itemCost;

    void Describe(Fields& fields) override;

protected:
    void Validate() override { RequireEveryLevel(itemCost, "itemCost"); }
};

/// A raw food or an ingredient.
class ContainerData final : public PricedUpgradeData {};

/// A set of cooking tools, or a dispenser. Times are in seconds.
class EquipmentData final : public UpgradeData {
public:
    std::vector<int> cookTime;
    std::vector<int> burnTime;
    std::vector<int> numberOfServings;

    void Describe(Fields& fields) override;

protected:
    void Validate() override;
};

/// A set of serving plates.
class PlateData final : public UpgradeData {
public:
    std::vector<int> numberOfServings;

    void Describe(Fields& fields) override;

protected:
    void Validate() override { RequireEveryLevel(numberOfServings, "numberOfServings"); }
};

/// What a dispenser sells, which is upgraded apart from the dispenser.
class SpecialFoodItemData final : public PricedUpgradeData {};

/// Every upgradable item of one restaurant, in the order of its shop.
class RestaurantUpgradesData final : public DataAsset {
public:
    static constexpr const char* FOLDER = "UpgradesData/";

    std::vector<Ref<UpgradeData>> upgradesData;

    void Describe(Fields& fields) override;
};
