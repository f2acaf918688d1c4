#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "services/packages/AssetBundleData.h"
#include "services/packages/RestaurantPackage.h"

class RestaurantConfigData;

/// How far the queued downloads have come. Sizes are in bytes.
struct DownloadStatus {
    bool isDownloading = false;
    long targetDownloadSize = 0;
    long currentDownloadSize = 0;
    float currentDownloadProgress = 0;
};

/// Keeps the list of restaurant packages, and downloads, stores and loads them. A package on the disk is only ever
/// replaced by one that has loaded.
class AssetsManager final : public Component {
public:
    using Ids = std::vector<std::string>;

    static inline Ref<AssetsManager> instance;
    /// How often in one run a package that arrives but does not load is downloaded.
    static constexpr int MOST_TRIES = 3;
    /// A download that brings fewer bytes in `Transfer::STALL_SECONDS` is given up: at that pace a package of ours
    /// would take most of an hour.
    static constexpr std::int64_t LEAST_BYTES = 16 << 10;

    Ref<RestaurantConfigData> restaurantConfigData;
    std::optional<AssetBundlesData> assetBundleDataResponse;
    std::map<std::string, std::unique_ptr<RestaurantPackage>> _assetBundles;
    DownloadStatus downloadStatus;
    Ids restaurantIdQueue;

    void LoadOrDownloadRestaurant(const Ids& restaurantIds);
    bool DoesVersionMatch(const Ids& restaurantIds) const;
    /// From their files; one that does not load is downloaded again.
    void LoadRestaurant(const Ids& restaurantIds);
    void DownloadRestaurant(const Ids& restaurantIds);
    void DownloadFromQueue();
    void FlushQueue();
    void UnLoadAsset(const std::string& restaurantId) { _assetBundles.erase(restaurantId); }
    bool IsAssetLoaded(const std::string& restaurantID) const { return _assetBundles.contains(restaurantID); }
    /// Whether its package is waiting for the list, queued or on its way.
    bool IsComing(const std::string& restaurantID) const;
    /// Covers the screen with the loading view until the package has come, and then goes on; shows the offline
    /// popup instead when the package does not come.
    void AwaitArrival(const std::string& restaurantID, std::function<void()> goOn);

    Ref<RestaurantConfig> GetRestaurantConfig(const std::string& restaurantID) const;
    /// Both are empty for an id that is not listed.
    std::string GetRestaurantVersion(const std::string& restaurantID) const { return Listed(restaurantID).version; }
    std::string GetRestaurantUrl(const std::string& restaurantID) const { return Listed(restaurantID).url; }

    void TestConnection();
    /// The answer of that test.
    void CheckConnectivity(bool isConnected);
    /// Takes up the stored list, if there is one, and has it refreshed.
    bool LoadAssetsResponse();
    void RefreshList();
    void OnGetAssetBundlesData(const std::optional<AssetBundlesData>& respose);

    // A package is loaded whole and kept for the run, so these have nothing to do.
    void LoadRestaurantAssets(const Ids& /*restaurantIds*/) {}
    void LoadAssetBundle(const std::string& /*restaurantID*/) {}
    void UnLoadAllAssets() {}
    void OnMapRestaurantAssetsLoaded(const std::string& /*restaurantID*/) {}
    void OnRestaurantAssetLoaded(const std::string& /*restaurantID*/) {}

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }
    void Start() override { StartRoutine(StartUp()); }

private:
    Routine StartUp();
    void StoreAwsData(const AssetBundlesData& list);
    AssetBundleData Listed(const std::string& restaurantID) const;
    Routine Download(AssetBundleData listed);
    Routine Arrival(std::string restaurantID, std::function<void()> goOn);
    void OnDownloaded(const AssetBundleData& listed, const std::string& bytes);
    void OnDownloadFailed(const std::string& restaurantID, const std::string& reason);
    /// Puts the bytes in the package's place if they load, and says whether they did.
    bool Install(const RestaurantConfig& restaurant, const std::string& bytes);
    /// Says whether the package is loaded afterwards. A file that does not load is set aside.
    bool LoadFromDisk(const std::string& restaurantID);

    /// Ids with the version that is on its way.
    std::set<std::pair<std::string, std::string>> underWay;
    std::map<std::string, int> failedTries;
    int listings = 0;
    bool isListing = false;
};
