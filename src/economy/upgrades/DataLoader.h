#pragma once

#include <string>
#include <vector>

#include "economy/upgrades/UpgradeData.h"

class Container;
class CookingToolsHandler;
class Dispenser;

/// Stands beside a kitchen slot's `Loader` and applies one level of the item's table to the variant that was kept.
class DataLoader : public Component {
public:
    /// Destroys the whole slot when the player has not reached the item yet.
    void LoadData(int upgradeIndex);
    /// The table that says when the slot opens.
    virtual const UpgradeData& Table() const = 0;
    /// An authoring aid: ties the slot to the table's item.
    virtual void SetChildReference();

    static bool isAlreadyOpened(const std::string& itemID);
    static void SetAsOpen(const std::string& itemID);

protected:
    virtual void Apply(int /*upgradeIndex*/) {}
    /// Once, at the first build on the level at which the item opens.
    virtual void PlayUnlockEffect();
};

/// Gives a container's food its price and its pictures.
class ContainerDataLoader final : public DataLoader {
public:
    Ref<ContainerData> data;
    /// One for each variant, as in the loaders below.
    std::vector<Ref<Container>> containers;

    const UpgradeData& Table() const override { return *data; }
    void SetChildReference() override;
    void Describe(Fields& fields) override;

protected:
    void Apply(int upgradeIndex) override;
    void PlayUnlockEffect() override;
};

/// Gives a set of tools their cook and burn times.
class CookingToolDataLoader final : public DataLoader {
public:
    Ref<EquipmentData> equipmentData;
    std::vector<Ref<CookingToolsHandler>> cookingToolHandlers;

    const UpgradeData& Table() const override { return *equipmentData; }
    void Describe(Fields& fields) override;

protected:
    void Apply(int upgradeIndex) override;
};

/// Has nothing to apply: the variant with more plates is the upgrade.
class PlateDataLoader final : public DataLoader {
public:
    Ref<PlateData> data;

    const UpgradeData& Table() const override { return *data; }
    void Describe(Fields& fields) override;
};

/// Gives a dispenser its cook time, and its food the price and pictures of the food's own level.
class DispenserDataLoader final : public DataLoader {
public:
    Ref<EquipmentData> equipmentData;
    Ref<SpecialFoodItemData> specialFoodItemData;
    std::vector<Ref<Dispenser>> dispensers;

    const UpgradeData& Table() const override { return *equipmentData; }
    void Describe(Fields& fields) override;

protected:
    void Apply(int upgradeIndex) override;
    void PlayUnlockEffect() override {}
};
