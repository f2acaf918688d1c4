#pragma once

#include <string>
#include <vector>

#include "economy/upgrades/UpgradeData.h"
#include "engine/draw/Sprite.h"

class Image;
class ShopItemUpgradeValue;
class Text;
class UnlockItem;

/// One kitchen item on the shop's counter: under its cover, on sale, or fully upgraded. The four kinds differ only in
/// their table and in what of it the popups show.
class UpgradeItem : public Component {
public:
    static constexpr const char* UPDGRADE = "Upgrade";

    std::string itemID;
    int upgradeIndex = 0;
    std::vector<int> costs;
    bool isLocked = true;

    /// One for each upgrade level.
    std::vector<Sprite> upgradeSprites;
    Ref<Image> itemImage;
    Ref<Image> lockItemImage;
    Ref<Image> fulleUpgradeImage;
    /// One for each upgrade level, lit once it is reached.
    std::vector<Ref<SceneObject>> stars;
    /// Says at which level a covered item opens.
    Ref<Text> opensAtText;
    Ref<UnlockItem> unlockItemAnimation;
    Ref<ShopItemUpgradeValue> shopItemUpgradeValue;

    /// Opens the popup that goes with its state.
    void OnClicked();
    /// Brings its look up to date with the player's progress and purse.
    void LoadItem();
    /// Raises it by one level. The price has been paid already.
    void Upgrade();

    bool IsFullyUpgraded() const { return upgradeIndex >= std::ssize(upgradeSprites) - 1; }
    int NextCost() const { return costs.at(upgradeIndex + 1); }

    /// Whether the shop has lifted that item's cover before.
    static bool isAlreadyOpened(const std::string& itemID);
    static void SetAsOpen(const std::string& itemID);

    void Describe(Fields& fields) override;

protected:
    /// Something that upgrades improve, at each level.
    struct Benefit {
        UpgradeType type;
        std::vector<int> amounts;
    };

    virtual const UpgradeData& Table() const = 0;
    virtual std::vector<Benefit> Benefits() const = 0;

    void Validate() override;
    void OnEnable() override;

private:
    void InstantiateUpgradeValue();
    void HandleLockedImages();
    void HandleImagesAndCost();
    void ShowOffer();
    void ShowFullyUpgraded();
    /// The number that the map shows on the level at which it opens.
    int OpeningLevelNumber() const;
};

class ContainerUpgradeItem final : public UpgradeItem {
public:
    Ref<ContainerData> containerData;

    void Describe(Fields& fields) override;

protected:
    const UpgradeData& Table() const override { return *containerData; }
    std::vector<Benefit> Benefits() const override { return {{UpgradeType::COIN, containerData->itemCost}}; }
};

class PlateUpgradeItem final : public UpgradeItem {
public:
    Ref<PlateData> plateData;

    void Describe(Fields& fields) override;

protected:
    const UpgradeData& Table() const override { return *plateData; }
    std::vector<Benefit> Benefits() const override { return {{UpgradeType::PLATE, plateData->numberOfServings}}; }
};

class EquipmentUpgradeItem final : public UpgradeItem {
public:
    Ref<EquipmentData> equipmentData;

    void Describe(Fields& fields) override;

protected:
    const UpgradeData& Table() const override { return *equipmentData; }
    std::vector<Benefit> Benefits() const override {
        return {{UpgradeType::PLATE, equipmentData->numberOfServings}, {UpgradeType::TIME, equipmentData->cookTime}};
    }
};

class SpecialUpgradeItem final : public UpgradeItem {
public:
    Ref<SpecialFoodItemData> specialFoodItemData;

    void Describe(Fields& fields) override;

protected:
    const UpgradeData& Table() const override { return *specialFoodItemData; }
    std::vector<Benefit> Benefits() const override { return {{UpgradeType::COIN, specialFoodItemData->itemCost}}; }
};
