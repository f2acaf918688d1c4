#pragma once

#include "economy/Items.h"
#include "engine/scene/Component.h"

class GiftBoxView;

/// Opens and closes the gift box screen, and credits what the box holds.
class RestaurantCompleteRewardsManager final : public Component {
public:
    static inline Ref<RestaurantCompleteRewardsManager> Instance;

    Ref<SceneObject> parentTransform;
    Ref<GiftBoxView> giftBoxView;

    /// Shows the screen with the gift of the current restaurant.
    void OpenGift();
    void LoadRestaurantCompletePopup();
    void UnloadRestaurantCompletePopup();
    static void AddItemToDataManager(Items item, int quentity);
    void Describe(Fields& fields) override;

protected:
    void Awake() override { Instance = this; }
};
