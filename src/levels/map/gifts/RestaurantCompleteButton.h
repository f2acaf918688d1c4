#pragma once

#include "levels/map/locks/KeyGate.h"

class RestaurantCompleteRewardData;

/// The gift box at the end of a restaurant's levels.
class RestaurantCompleteButton final : public KeyGate {
public:
    Ref<RestaurantCompleteRewardData> restaurantCompleteRewardData;
    /// A region's last box stays on the map after its gift is taken, and stands open then.
    Ref<SceneObject> wrappedBox;
    Ref<SceneObject> emptyBox;
    int regionIndex = 0;
    int currentRestaurantIndex = 0;

    void SetGiftBoxData(int restaurantIndex, int collectedKeys);
    void OnGiftBoxClick();
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnTap() override { OnGiftBoxClick(); }

private:
    bool IsTaken() const;
    void ShowBox();
};
