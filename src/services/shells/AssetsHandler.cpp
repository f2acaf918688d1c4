/*
 * Keeps one package per restaurant, on the disk under its entry's path and in memory in
 * `fullRestaurantBundles`. CheckAndLoadRestaurants sends each number either to LoadRestaurant,
 * which opens the kept file, or to the Download routine, which hands the fetched bytes to
 * SaveAssetBundleToDisk. Both ways end in HandleLoadedAssetBundle. The choice rests on the saved
 * mark in the stored settings, not on a look at the disk.
 */
#include "services/shells/AssetsHandler.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/outside/Http.h"
#include "engine/outside/Outside.h"
#include "engine/outside/PackageFolder.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"

REGISTER_COMPONENTS(AssetsHandler);

namespace {

// 128 * 2^20 = 134,217,728 bytes, passed to each transfer as `mostBytes`.
constexpr long LARGEST_PACKAGE = 128 << 20;

std::string SavedKey(int restaurantID) { return Constants::ASSET_BUNDLE + std::to_string(restaurantID); }

}  // namespace

void RestaurantAssetData::Describe(Fields& fields) { FIELDS(version, restaurantURL, diskRestaurantPath); }

void AssetsHandler::Describe(Fields& fields) {
    REQUIRED_FIELDS(assetsData);
    FIELDS(totalRestaurants);
    OPERATION(CheckAndLoadRestaurants);
}

void AssetsHandler::Awake() {
    instance = this;
    // PlaceOf measures against this size, so until this has run it finds no place for an entry.
    fullRestaurantBundles.resize(assetsData.size());
}

void AssetsHandler::CheckAndLoadRestaurants() {
    // With `totalRestaurants` at 2 the loop visits number 0 only; at 1 or less it visits none.
    for (int restaurant = 0; restaurant <= totalRestaurants - 2; ++restaurant) {
        if (IsSaved(restaurant)) {
            LoadRestaurant(restaurant);
        } else {
            DownloadRestaurant(restaurant);
        }
    }
}

bool AssetsHandler::IsSaved(int id) const { return DataManager::HasKey(SavedKey(id)); }

// An entry whose path names no place counts as missing too. That is why callers may dereference
// PlaceOf unchecked once this has given them an entry.
const RestaurantAssetData* AssetsHandler::Entry(int restaurantID) const {
    if (restaurantID < 0 || restaurantID >= std::ssize(assetsData)) {
        Log::Warning("There is no restaurant {}", restaurantID);
        return nullptr;
    }
    return PlaceOf(assetsData[restaurantID]) ? &assetsData[restaurantID] : nullptr;
}

// The place comes from the path, not from the index in `assetsData`: a path ending in '3' gives
// '3' - '0' = 3, while one ending in 'a' gives 49 and is refused. An empty path gives -1, which
// also keeps `back` from being called on it.
std::optional<int> AssetsHandler::PlaceOf(const RestaurantAssetData& entry) const {
    const std::string& path = entry.diskRestaurantPath;
    const int place = path.empty() ? -1 : path.back() - '0';
    if (place >= 0 && place <= 9 && place < std::ssize(fullRestaurantBundles)) return place;
    Log::Warning("The package \"{}\" does not end in the number of a restaurant", path);
    return std::nullopt;
}

void AssetsHandler::DownloadRestaurant(int restaurantID) {
    if (Entry(restaurantID)) StartRoutine(Download(restaurantID));
}

Routine AssetsHandler::Download(int restaurantID) {
    Log::Info("Downloading....");
    // A copy, because the routine goes on over many frames. DownloadRestaurant has already checked
    // that there is an entry to dereference.
    const RestaurantAssetData entry = *Entry(restaurantID);
    const std::unique_ptr<Transfer> transfer =
        Outside::Get().http->Send({.url = entry.restaurantURL, .mostBytes = LARGEST_PACKAGE});
    // Polled once a frame until the transfer reports its end, whether good or bad; Succeeded tells
    // the two apart afterwards.
    while (!transfer->Advance()) {
        Log::Info("Downloading : 0%");
        co_await NextFrame();
    }
    Log::Info("Downloading : 100%");

    // Each download is judged by itself: one that fails or does not load marks nothing as saved.
    bool isSaved = false;
    if (transfer->Succeeded()) {
        Log::Info("Bundle downloaded");
        isSaved = SaveAssetBundleToDisk(restaurantID, transfer->body);
    } else {
        Log::Warning("Error loading {}: {}", entry.restaurantURL, transfer->error);
    }
    // What is on the disk serves instead, unless it is already in use.
    if (!isSaved && !fullRestaurantBundles[*PlaceOf(entry)]) co_return LoadRestaurant(restaurantID);
    if (!isSaved) co_return;
    // Comes last, when the file is in place and the package loaded. Without the mark, the next
    // CheckAndLoadRestaurants fetches the package again.
    DataManager::SetIntPrefData(SavedKey(restaurantID), 1);
    Log::Info("SUCCESSFULLY DONE");
}

bool AssetsHandler::SaveAssetBundleToDisk(int restaurantID, const std::string& bytes) {
    const RestaurantAssetData* entry = Entry(restaurantID);
    if (!entry) return false;
    // The new bytes get a name of their own, so a failed write or load leaves the package in place
    // untouched.
    const std::string trial = entry->diskRestaurantPath + ".part";
    PackageFolder& folder = *Outside::Get().packages;
    std::unique_ptr<RestaurantPackage> package;
    try {
        Save(trial, bytes);
        package = Open(trial, true);
        // Open reports a bad package as null, so the rename is reached only by one that loaded
        // with its pictures checked. A rename that throws drops the loaded package again in the
        // handler below.
        if (package) folder.Rename(trial, entry->diskRestaurantPath);
    } catch (const std::runtime_error& error) {
        Log::Warning("Failed To Save Data to: {}", entry->diskRestaurantPath);
        Log::Warning("Error: {}", error.what());
        package.reset();
    }
    // Runs on success and failure alike, so that a refused or half-written trial does not stay
    // behind.
    folder.Remove(trial);
    isFailed = !package;
    if (!package) return false;
    Log::Info("Saved Data to: {}", folder.PathOf(entry->diskRestaurantPath));
    HandleLoadedAssetBundle(restaurantID, std::move(package));
    return true;
}

void AssetsHandler::Save(const std::string& name, const std::string& bytes) {
    Outside::Get().packages->Write(name, bytes);
}

void AssetsHandler::LoadRestaurant(int restaurantID) {
    const RestaurantAssetData* entry = Entry(restaurantID);
    if (!entry) return;
    std::unique_ptr<RestaurantPackage> package;
    try {
        // A missing file and one that does not load both leave `package` null and share the
        // warning below.
        if (Outside::Get().packages->Has(entry->diskRestaurantPath)) package = Open(entry->diskRestaurantPath);
    } catch (const std::runtime_error& error) {
        Log::Warning("The package {} cannot be read: {}", entry->diskRestaurantPath, error.what());
    }
    isFailed = !package;
    if (!package) return Log::Warning("No package of restaurant {} is loaded", restaurantID);
    HandleLoadedAssetBundle(restaurantID, std::move(package));
}

void AssetsHandler::HandleLoadedAssetBundle(int restaurantID, std::unique_ptr<RestaurantPackage> package) {
    const RestaurantAssetData* entry = Entry(restaurantID);
    if (!entry) return;
    // Destroys the package that held this place before, along with its resources.
    fullRestaurantBundles[*PlaceOf(*entry)] = std::move(package);
    Log::Info("Restaurant Loaded");
}

// Turns a `std::runtime_error` into a warning and null; other exceptions pass through. No
// restaurant configuration is given, so only the checks of the content build apply.
std::unique_ptr<RestaurantPackage> AssetsHandler::Open(const std::string& name, bool checksPictures) {
    try {
        return std::make_unique<RestaurantPackage>(Outside::Get().packages->Open(name), checksPictures);
    } catch (const std::runtime_error& error) {
        Log::Warning("The package {} does not load: {}", name, error.what());
        return nullptr;
    }
}
