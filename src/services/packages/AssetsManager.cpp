/*
 * Keeps the restaurant packages on the disk and in memory in step with a list fetched from the
 * bucket. StartUp begins with the stored list if there is one, and each fresh list makes the
 * region handler request its packages again. A request splits into current packages, which load
 * from the disk, and stale ones, which go through restaurantIdQueue, Download and Install. The
 * version stored for a restaurant is what marks its file as current, so it is written only after
 * an install and deleted when the file turns out damaged.
 */
#include "services/packages/AssetsManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/Json.h"
#include "engine/core/Log.h"
#include "engine/outside/Bucket.h"
#include "engine/outside/Http.h"
#include "engine/outside/Links.h"
#include "engine/outside/Outside.h"
#include "engine/outside/PackageFolder.h"
#include "engine/scene/Scenes.h"
#include "framework/events/EventManager.h"
#include "framework/loading/Loading.h"
#include "framework/roots/InitalUI.h"
#include "framework/scenes/SceneHandler.h"
#include "framework/scenes/UIManager.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"
#include "levels/restaurants/RestaurantConfig.h"
#include "services/packages/AwsS3.h"
#include "services/packages/InternetFailPopUp.h"
#include "services/packages/InternetTest.h"
#include "services/packages/RegionHandler.h"

REGISTER_COMPONENTS(AssetsManager);

namespace {

// In bytes, 134217728. A listing above this is refused before anything is sent.
constexpr long LARGEST_PACKAGE = 128 << 20;
/// Added to the name of a package file that is set aside.
constexpr char DAMAGED[] = ".damaged";

std::string VersionKey(const std::string& restaurantID) { return Constants::ASSET_BUNDLE + restaurantID; }
// Holds the fingerprint of the files that last passed the full check, while VersionKey holds the
// version last installed.
std::string SoundKey(const std::string& restaurantID) { return Constants::SOUND_PACKAGE + restaurantID; }

// A switch under way counts as having left the start screen.
bool IsOnStartScreen() { return Scenes::Current() == SceneHandler::START_SCENE && !Scenes::IsSwitching(); }

/// None, and why, when the file does not load. Its pictures are decoded only when the same files have not been found
/// sound before: decoding them all takes longer than a launch may.
std::unique_ptr<RestaurantPackage> Open(const std::string& file, const RestaurantConfig& restaurant,
                                        std::string& problem) {
    try {
        std::unique_ptr<ResourceSource> files = Outside::Get().packages->Open(file);
        const std::string fingerprint = FingerprintOf(*files);
        const std::string soundKey = SoundKey(restaurant.restaurantID);
        const bool isKnownSound = DataManager::GetStringPrefData(soundKey) == fingerprint;
        auto package = std::make_unique<RestaurantPackage>(std::move(files), restaurant, !isKnownSound);
        // Reached only if the constructor did not throw, so files that fail are never remembered
        // as sound and get the full check again.
        if (!isKnownSound) DataManager::SetStringPrefData(soundKey, fingerprint);
        return package;
    } catch (const std::exception& error) {
        problem = fmt::format("The package of {} does not load: {}", restaurant.restaurantID, error.what());
        return nullptr;
    }
}

/// Moves a package file out of the way, and says where to.
std::string SetAside(PackageFolder& folder, const std::string& file) {
    try {
        folder.Rename(file, file + DAMAGED);
        return "set aside as " + folder.PathOf(file + DAMAGED);
    } catch (const std::runtime_error&) {
        // If the file cannot be renamed it is deleted, so that either way its old name no longer
        // leads to it.
        folder.Remove(file);
        return "removed";
    }
}

}  // namespace

void AssetsManager::Describe(Fields& fields) { REQUIRED_FIELDS(restaurantConfigData); }

// The list

Routine AssetsManager::StartUp() {
    // The three components are set up independently of this one, so it waits until all of them
    // exist.
    co_await Until([] { return AwsS3::Instance && DataManager::instance && InternetTest::instance; });
    co_await NextFrame();
    // LoadAssetsResponse starts the refresh itself when it succeeds. The connection test is for a
    // first launch, which does not look at the stored list, and for a list that cannot be read.
    if (DataManager::instance->isFirstTimePlay || !LoadAssetsResponse()) TestConnection();
}

void AssetsManager::TestConnection() {
    InternetTest::instance->CheckInternetAndTakeAction([this](bool isConnected) { CheckConnectivity(isConnected); });
}

void AssetsManager::CheckConnectivity(bool isConnected) {
    if (isConnected) return RefreshList();
    // Versions are not compared here: offline, any package on the disk that loads is good enough.
    for (const std::string& id : RegionHandler::instance->CurrentRegionsPackages()) LoadFromDisk(id);
    // A slow answer must not break into a shift that has begun meanwhile.
    if (IsOnStartScreen()) InternetFailPopUp::Show();
}

bool AssetsManager::LoadAssetsResponse() {
    assetBundleDataResponse = FromJson<AssetBundlesData>(DataManager::GetStringPrefData(Constants::AWS_DATA));
    if (!assetBundleDataResponse) return false;
    // Earlier versions of the game stored the links with the secrets of the configured one.
    for (AssetBundleData& listed : assetBundleDataResponse->data) listed.url = SplitLink(listed.url).open;
    StoreAwsData(*assetBundleDataResponse);
    Log::Info("{}AWS data", ToJson(*assetBundleDataResponse));
    Log::Info("{}Asset bundle response", ToJson(*assetBundleDataResponse));
    // Requested from the stored list first, so that packages already on the disk can serve without
    // waiting for the network. The refresh then requests them again by the new list.
    RegionHandler::instance->RequestCurrentRegion();
    RefreshList();
    return true;
}

void AssetsManager::RefreshList() {
    // Only the answer to the latest listing is taken, so that a slow older one cannot bring back an older list.
    const int listing = ++listings;
    // IsComing reports true while this is set, so Arrival does not give up before the list has
    // been answered. With listings 1 and 2 under way, the answer to 1 changes nothing and the wait
    // goes on for 2.
    isListing = true;
    AwsS3::Instance->GetAssetBundlesData([this, listing](const auto& respose) {
        if (listing != listings) return;
        isListing = false;
        OnGetAssetBundlesData(respose);
    });
}

void AssetsManager::OnGetAssetBundlesData(const std::optional<AssetBundlesData>& respose) {
    Log::Info("Response : {}", ToJson(respose));
    // Without an answer the earlier list stays, and the region is requested by that one.
    if (respose) StoreAwsData(*respose);
    // A scene without the player's regions asks for the packages that it needs itself.
    if (RegionHandler::instance) RegionHandler::instance->RequestCurrentRegion();
}

void AssetsManager::StoreAwsData(const AssetBundlesData& list) {
    assetBundleDataResponse = list;
    DataManager::SetStringPrefData(Constants::AWS_DATA, ToJson(list));
}

// An unlisted restaurant gets an entry with only its id. Its empty link then makes
// DownloadFromQueue report a failure, so callers need no check of their own.
AssetBundleData AssetsManager::Listed(const std::string& restaurantID) const {
    if (!assetBundleDataResponse) return {.id = restaurantID};
    const auto found = std::ranges::find(assetBundleDataResponse->data, restaurantID, &AssetBundleData::id);
    return found == assetBundleDataResponse->data.end() ? AssetBundleData{.id = restaurantID} : *found;
}

Ref<RestaurantConfig> AssetsManager::GetRestaurantConfig(const std::string& restaurantID) const {
    for (const RestaurantConfigHolder& region : restaurantConfigData->restaurantConfigsPerRegion) {
        for (const Ref<RestaurantConfig>& config : region.configs) {
            if (config->restaurantID == restaurantID) return config;
        }
    }
    Log::Warning("Invalid restaurant Id");
    return nullptr;
}

// Loading

void AssetsManager::LoadOrDownloadRestaurant(const Ids& restaurantIds) {
    // Each package by its own version: one that is current serves at once, whatever the others of its region do.
    Ids current, stale;
    for (const std::string& id : restaurantIds) (DoesVersionMatch({id}) ? current : stale).push_back(id);
    LoadRestaurant(current);
    if (!stale.empty()) DownloadRestaurant(stale);
}

// Only equality counts: a stored version higher than the listed one is stale as well, because the
// list decides.
bool AssetsManager::DoesVersionMatch(const Ids& restaurantIds) const {
    return std::ranges::all_of(restaurantIds, [this](const std::string& id) {
        return GetRestaurantVersion(id) == DataManager::GetStringPrefData(VersionKey(id));
    });
}

void AssetsManager::LoadRestaurant(const Ids& restaurantIds) {
    for (const std::string& id : restaurantIds) {
        // A matching version does not prove that the file is still there or still loads, so a
        // package that fails here is fetched again.
        if (!LoadFromDisk(id)) DownloadRestaurant({id});
    }
}

// True means that the package is in memory, whether from now or earlier. The version plays no
// part, which is why the failure paths can fall back on an older file.
bool AssetsManager::LoadFromDisk(const std::string& restaurantID) {
    if (IsAssetLoaded(restaurantID)) return true;
    const Ref<RestaurantConfig> restaurant = GetRestaurantConfig(restaurantID);
    if (!restaurant || !Outside::Get().packages->Has(restaurant->diskRestaurantPath)) return false;

    const std::string& file = restaurant->diskRestaurantPath;
    std::string problem;
    std::unique_ptr<RestaurantPackage> package = Open(file, *restaurant, problem);
    if (!package) {
        // Damaged on the disk since it arrived. Without it the restaurant is one whose package has not come yet.
        Log::Warning("{}; it is {}", problem, SetAside(*Outside::Get().packages, file));
        // Otherwise DoesVersionMatch would go on calling the restaurant current although its file
        // is gone.
        DataManager::DeleteKey(VersionKey(restaurantID));
        return false;
    }
    _assetBundles[restaurantID] = std::move(package);
    Log::Info("Restaurant Loaded");
    return true;
}

bool AssetsManager::IsComing(const std::string& restaurantID) const {
    if (IsAssetLoaded(restaurantID)) return false;
    // Any version on its way will do for a waiting player, so only the id is compared, unlike in
    // DownloadRestaurant.
    const bool isUnderWay =
        std::ranges::any_of(underWay, [&](const auto& coming) { return coming.first == restaurantID; });
    // A queue moves on only as its downloads end.
    const bool isQueued = !underWay.empty() && std::ranges::count(restaurantIdQueue, restaurantID) > 0;
    return isListing || isUnderWay || isQueued;
}

void AssetsManager::AwaitArrival(const std::string& restaurantID, std::function<void()> goOn) {
    StartRoutine(Arrival(restaurantID, std::move(goOn)));
}

// The arguments are taken by value because the routine goes on after its caller has returned.
Routine AssetsManager::Arrival(std::string restaurantID, std::function<void()> goOn) {
    Log::Info("Waiting for the package of {}", restaurantID);
    BaseView& cover = *UIManager::instance->initialUI->loadingView;
    cover.ShowView();
    co_await Until([this, &restaurantID] { return !IsComing(restaurantID); });
    cover.HideView();
    // The wait also ends when a download has failed, so only a loaded package lets the caller go
    // on.
    if (IsAssetLoaded(restaurantID)) co_return goOn();
    InternetFailPopUp::ShowAfterTap();
}

// Downloading

void AssetsManager::DownloadRestaurant(const Ids& restaurantIds) {
    for (const std::string& id : restaurantIds) {
        // The version is part of the check, so a newly listed version can be queued while an older
        // one is still downloading.
        const bool isComing =
            std::ranges::count(restaurantIdQueue, id) > 0 || underWay.contains({id, GetRestaurantVersion(id)});
        // Only packages that arrived but could not be installed use up tries; a failed transfer
        // does not.
        if (isComing || failedTries[id] >= MOST_TRIES) continue;
        Log::Info("Added to Queue");
        restaurantIdQueue.push_back(id);
        // Clamped so that a senseless listed size cannot spoil the total: -5 counts as 0.
        downloadStatus.targetDownloadSize += std::clamp(Listed(id).sizeInBytes, 0L, LARGEST_PACKAGE);
    }
    // Starts at most one transfer, and does so even if another is running, so separate requests
    // can download side by side.
    DownloadFromQueue();
}

void AssetsManager::DownloadFromQueue() {
    Log::Info("Downloaded From Queue");
    if (restaurantIdQueue.empty()) return FlushQueue();
    const AssetBundleData next = Listed(restaurantIdQueue.front());
    // Taken out before the checks, because OnDownloadFailed calls this method again and must find
    // the next package, not the same one. Unusable entries are passed over in this way until a
    // transfer starts or the queue is empty.
    restaurantIdQueue.erase(restaurantIdQueue.begin());

    if (next.url.empty() || !GetRestaurantConfig(next.id)) return OnDownloadFailed(next.id, "it is not listed");
    // A size of zero must not get through either, since Download divides by it.
    if (next.sizeInBytes <= 0 || next.sizeInBytes > LARGEST_PACKAGE) {
        return OnDownloadFailed(next.id, "no package has its listed size");
    }
    downloadStatus.currentDownloadSize += next.sizeInBytes;
    // Entered before the routine starts, so that a repeated request already finds it.
    underWay.emplace(next.id, next.version);
    StartRoutine(Download(next));
}

void AssetsManager::FlushQueue() {
    restaurantIdQueue.clear();
    downloadStatus = {};
}

// Works on its own copy of the entry, because the list can be replaced while the transfer runs.
Routine AssetsManager::Download(AssetBundleData listed) {
    Log::Info("Downloading....");
    const std::string link = Outside::Get().bucket->Address(GetRestaurantUrl(listed.id));
    const std::unique_ptr<Transfer> transfer =
        Outside::Get().http->Send({.url = link, .mostBytes = listed.sizeInBytes, .leastBytes = LEAST_BYTES});
    do {
        downloadStatus.isDownloading = true;
        downloadStatus.currentDownloadProgress =
            static_cast<float>(transfer->body.size()) / static_cast<float>(listed.sizeInBytes);
        Log::Info("Downloading : {:.0f}%", downloadStatus.currentDownloadProgress * 100);
        co_await NextFrame();
    } while (!transfer->Advance());
    // Erased before the outcome is handled: a retry from OnDownloaded asks for the same id and
    // version, and would be skipped as already coming.
    underWay.erase({listed.id, listed.version});

    if (!transfer->Succeeded()) co_return OnDownloadFailed(listed.id, transfer->error);
    OnDownloaded(listed, transfer->body);
}

void AssetsManager::OnDownloaded(const AssetBundleData& listed, const std::string& bytes) {
    if (std::ssize(bytes) != listed.sizeInBytes) return OnDownloadFailed(listed.id, "it is shorter than listed");
    // The queue moves on before the install, so a package that cannot be installed does not hold
    // up the others.
    DownloadFromQueue();
    Log::Info("Bundle downloaded");
    // A download that set out before the list changed may end after the newer version is already in place.
    const std::string listedNow = GetRestaurantVersion(listed.id);
    // Version 1 sets out, the list moves to 2 and 2 is installed; when 1 arrives it is dropped. If
    // 2 is not in place yet, 1 is still installed and serves until 2 comes.
    if (listed.version != listedNow && DataManager::GetStringPrefData(VersionKey(listed.id)) == listedNow) {
        return Log::Info("{} is outdated by the version in place", listed.version);
    }

    if (Install(*GetRestaurantConfig(listed.id), bytes)) {
        // The version that arrived is stored, not the one listed now, so an outdated package is
        // found stale at the next request.
        DataManager::SetStringPrefData(VersionKey(listed.id), listed.version);
        Log::Info("SUCCESSFULLY DONE");
    } else if (++failedTries[listed.id] < MOST_TRIES) {
        DownloadRestaurant({listed.id});
    } else {
        // The tries are used up. Install leaves the earlier file untouched when it fails, so that
        // one serves if there is one.
        LoadFromDisk(listed.id);
    }
}

// Does not queue the failed package again; that is left to a later request.
void AssetsManager::OnDownloadFailed(const std::string& restaurantID, const std::string& reason) {
    Log::Warning("Error loading {}: {}", restaurantID, reason);
    downloadStatus.isDownloading = false;
    // What is on the disk serves until the next request, and the other packages of the queue come meanwhile.
    LoadFromDisk(restaurantID);
    for (const std::string& waiting : restaurantIdQueue) LoadFromDisk(waiting);
    EventManager::RaiseOnDownloadError();
    // Comes last because it changes the queue that the loop above walks through, and may itself
    // end up here again for the next package.
    DownloadFromQueue();
}

bool AssetsManager::Install(const RestaurantConfig& restaurant, const std::string& bytes) {
    PackageFolder& folder = *Outside::Get().packages;
    const std::string& file = restaurant.diskRestaurantPath;
    const std::string trial = file + ".part";
    std::unique_ptr<RestaurantPackage> package;
    try {
        // Written under a trial name and opened there, so that the file in use is replaced only by
        // one that has proved to load.
        folder.Write(trial, bytes);
        std::string problem;
        package = Open(trial, restaurant, problem);
        if (package) folder.Rename(trial, file);
        if (!package) Log::Warning("{}", problem);
    } catch (const std::runtime_error& error) {
        Log::Warning("Failed To Save Data to: {}", folder.PathOf(file));
        Log::Warning("Error: {}", error.what());
        package.reset();
    }
    // Clears away a trial that failed; after a successful rename nothing is left under this name.
    folder.Remove(trial);
    if (!package) return false;

    Log::Info("Saved Data to: {}", folder.PathOf(file));
    // Past the start screen the older version may be in use, and then serves until the next launch.
    if (!IsAssetLoaded(restaurant.restaurantID) || IsOnStartScreen()) {
        _assetBundles[restaurant.restaurantID] = std::move(package);
    }
    // True even when the older package stays in memory: the new file is in place, so the caller
    // may record its version.
    return true;
}
