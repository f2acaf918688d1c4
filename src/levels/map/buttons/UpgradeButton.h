#pragma once

#include "levels/map/buttons/MapButton.h"

class TapArea;

/// Leads from a restaurant on the map to its upgrade shop.
class UpgradeButton final : public MapButton {
public:
    Ref<TapArea> upgradeButtonoxCollider2D;
    /// What shows once the restaurant is open.
    Ref<SceneObject> upgradeButtonSprite;
    /// The scroll point that the map returns to.
    float pathPoint = 0;
    int restaurantIndex = 0;
    bool isOpenedRestaurant = false;

    void SetRestaurantData(int index, bool isOpned);
    void OnUpGradeClick();
    void Describe(Fields& fields) override;

protected:
    void OnTap() override { OnUpGradeClick(); }
};
