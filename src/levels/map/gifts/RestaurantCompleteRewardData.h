#pragma once

#include <string>
#include <vector>

#include "economy/Items.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

struct EachrestaurantRewardData {
    Items items = Items::COINS;
    Sprite sprite;
    int quentity = 0;
    std::string itemText;

    void Describe(Fields& fields);
};

/// The gift for winning every key of one restaurant.
struct RestaurantCompleteRewards {
    std::vector<EachrestaurantRewardData> eachrestaurantRewardDatas;
    bool isTaken = false;

    void Describe(Fields& fields);
};

struct RegionRewards {
    std::vector<RestaurantCompleteRewards> restaurantCompleteRewards;

    void Describe(Fields& fields);
};

/// The gifts of all restaurants, region by region, and which of them have been taken.
class RestaurantCompleteRewardData final : public DataAsset {
public:
    std::vector<RegionRewards> regionRewards;

    RestaurantCompleteRewards& Gift(int regionIndex, int restaurantIndex);
    /// Derives every `isTaken` from the stored progress.
    void LoadTakenFlags();
    /// Taking a region's last gift does not move the player on to another restaurant, so it is stored by itself.
    static void StoreLastGiftTaken(int regionIndex);

    void Describe(Fields& fields) override;
};
