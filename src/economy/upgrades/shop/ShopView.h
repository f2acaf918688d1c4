#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class UpgradeItem;

/// One restaurant's items on the shop's counter, with a marker on the one it recommends.
class ShopView final : public Component {
public:
    static constexpr const char* FOLDER = "Shops/";

    /// The upgrade tutorials address these by position.
    std::vector<Ref<UpgradeItem>> upgradeItems;
    Ref<Image> backGroundImage;
    Ref<Image> tableImage;
    Ref<SceneObject> recommendationTag;
    Sprite upgradeLockBox;
    Sprite fullyUpgradeTag;

    void LoadAllItem();

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void CheckRecommenedTag();
    /// Empty when there is nothing left to buy.
    Ref<UpgradeItem> Recommendation() const;
};
