#pragma once

#include <vector>

#include "framework/views/BaseView.h"

class Image;
class RestaurantCompleteRewardData;
class Text;

/// The rewards on the gift box screen, and their grant.
class RestaurantCompletePopup final : public BaseView {
public:
    Ref<RestaurantCompleteRewardData> restaurantCompleteRewardData;
    /// One of each for every reward slot; a label lies below its picture in the tree.
    std::vector<Ref<Image>> sprites;
    std::vector<Ref<Text>> labels;

    void SetDataOnRestaurantComplete();
    /// Notes how near the region is to complete. It counts the keys itself, whatever it is given.
    void SetKeysData(int collectedKeys = 0, int totalKeys = 0);
    /// Grants the gift, and moves on to the next restaurant or announces that the region is complete.
    void OnGreatJobClick();
    void Describe(Fields& fields) override;

private:
    void _OnGreatJobClick();
    void OnGreatJobClickRegionComplete();
    void SetDataRestaurantCompleteRewards();
    void GrantAndClose();

    int regionIndex = 0;
    int currentRestaurantIndex = 0;
    int requiredKeysForPresentRegion = 0;
    int totalCollectedKeysOfPresentRegion = 0;
};
