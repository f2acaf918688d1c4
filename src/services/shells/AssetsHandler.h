#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "services/packages/RestaurantPackage.h"

/// Where the older package handler finds a restaurant, by its number.
struct RestaurantAssetData {
    int version = 0;
    std::string restaurantURL;
    /// A plain file name that ends in the restaurant's number.
    std::string diskRestaurantPath;

    void Describe(Fields& fields);
};

/// The older handler of restaurant packages, which knows restaurants by number and no list of versions: a package is
/// fetched once and kept. A download replaces the package on the disk only once it has loaded.
class AssetsHandler final : public Component {
public:
    static inline Ref<AssetsHandler> instance;

    /// By restaurant number.
    std::vector<RestaurantAssetData> assetsData;
    /// The same numbering, none where nothing is loaded.
    std::vector<std::unique_ptr<RestaurantPackage>> fullRestaurantBundles;

    /// Loads each kept package and fetches the others, for all numbers below `totalRestaurants` - 1.
    void CheckAndLoadRestaurants();
    bool IsRestaurantDownloaded(int restaurantID) const { return IsSaved(restaurantID); }
    bool IsSaved(int id) const;
    void DownloadRestaurant(int restaurantID);
    void LoadRestaurant(int restaurantID);
    /// Keeps the bytes if they load, and says whether they did.
    bool SaveAssetBundleToDisk(int restaurantID, const std::string& bytes);
    void Save(const std::string& name, const std::string& bytes);
    void HandleLoadedAssetBundle(int restaurantID, std::unique_ptr<RestaurantPackage> package);

    void Describe(Fields& fields) override;

protected:
    void Awake() override;

private:
    Routine Download(int restaurantID);
    /// None, and a warning, for a number without an entry.
    const RestaurantAssetData* Entry(int restaurantID) const;
    /// The place in `fullRestaurantBundles` that the path's last character names, if it is a digit of one.
    std::optional<int> PlaceOf(const RestaurantAssetData& entry) const;
    /// The pictures of a package in place were checked as it arrived.
    std::unique_ptr<RestaurantPackage> Open(const std::string& name, bool checksPictures = false);

    int totalRestaurants = 2;
    bool isFailed = false;
};
