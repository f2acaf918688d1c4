#include "services/packages/RestaurantPackage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/upgrades/UpgradeData.h"
#include "economy/upgrades/shop/ShopView.h"
#include "engine/content/ContentCheck.h"
#include "engine/draw/DrawList.h"
#include "engine/outside/Outside.h"
#include "engine/outside/Pictures.h"
#include "levels/assembly/MainLoader.h"
#include "levels/data/TutorialOccasions.h"
#include "levels/restaurants/RestaurantConfig.h"
#include "play/kitchen/FoodData.h"
#include "services/packages/AssetsManager.h"
#include "tutorials/kitchen/RecipeTutorial.h"

namespace {

// The bake draws no sprite longer than 4096 pixels, and packs those up to 1024 onto shared pages of 2048.
constexpr int LONGEST_SIDE = 4096;
constexpr int LONGEST_SHARED_SIDE = 2048;
/// A restaurant of ours takes about 26 MB. A kitchen's shared art takes some 70 MB more, and one scene no more than
/// 128 MB in all.
constexpr std::int64_t MOST_PICTURE_BYTES = 48 << 20;
constexpr int BYTES_PER_PIXEL = 4;

/// The lessons that open shifts of the restaurant's levels.
std::vector<std::string> LessonsIn(const RestaurantConfig& restaurant) {
    std::vector<std::string> lessons;
    if (!AssetsManager::instance) return lessons;
    const auto& regions = AssetsManager::instance->restaurantConfigData->restaurantConfigsPerRegion;
    for (int region = 0; region < std::ssize(regions); ++region) {
        const RestaurantConfigHolder& holder = regions[region];
        for (int index = 0; index < std::ssize(holder.configs); ++index) {
            if (holder.configs[index]->restaurantID != restaurant.restaurantID) continue;
            const int first = holder.LevelsBefore(index) + 1, last = holder.LevelsBefore(index + 1);
            for (const TutorialOccasion& occasion : TutorialOccasions::Shipped().occasions) {
                if (occasion.region == region && occasion.level >= first && occasion.level <= last) {
                    lessons.push_back(occasion.tutorial);
                }
            }
        }
    }
    return lessons;
}

/// The documents that a restaurant's configuration names.
std::vector<std::string> DocumentsOf(const RestaurantConfig& restaurant) {
    return {MainLoader::FOLDER + restaurant.restaurantName, FoodData::FOLDER + restaurant.foodConfigName,
            ShopView::FOLDER + restaurant.shopName, RestaurantUpgradesData::FOLDER + restaurant.upgradesDataName};
}

/// The files, unless they hold a document of another restaurant: a package made for that one, or for both, is no
/// one's. It is asked before the contents are checked, which such a package would fail for some other reason.
std::unique_ptr<ResourceSource> OnlyOf(std::unique_ptr<ResourceSource> files, const RestaurantConfig& restaurant) {
    if (!AssetsManager::instance) return files;
    const std::vector<std::string> own = DocumentsOf(restaurant);
    for (const RestaurantConfigHolder& region :
         AssetsManager::instance->restaurantConfigData->restaurantConfigsPerRegion) {
        for (const Ref<RestaurantConfig>& other : region.configs) {
            if (other->restaurantID == restaurant.restaurantID) continue;
            for (const std::string& document : DocumentsOf(*other)) {
                if (std::ranges::count(own, document) == 0 && files->Has(document + ".json")) {
                    throw std::runtime_error(fmt::format("it holds {} of {}", document, other->restaurantID));
                }
            }
        }
    }
    return files;
}

[[noreturn]] void ThrowTooManyPictureBytes() {
    throw std::runtime_error(fmt::format("its pictures take more than our own art's {} MB", MOST_PICTURE_BYTES >> 20));
}

/// Side by side, as the drawing decodes them: one after another they held up a launch by a tenth of a second. Their
/// headers are read first, so that pictures that claim more than a restaurant can hold are never unpacked, and those
/// that are unpacked at once take no more than that.
std::vector<std::pair<std::string, std::future<PictureSize>>> StartDecoding(const ResourceSource& files) {
    const Pictures& pictures = *Outside::Get().pictures;
    std::vector<std::string> pngs;
    std::int64_t claimed = 0;
    for (const std::string& file : files.List()) {
        if (!file.ends_with(".png")) continue;
        pngs.push_back(file);
        // The decoder refuses a longer side by the header alone.
        const auto size = pictures.Measure(files, file);
        if (size && std::max(size->width, size->height) <= LONGEST_SIDE) {
            claimed += std::int64_t{size->width} * size->height * BYTES_PER_PIXEL;
        }
    }
    if (claimed > MOST_PICTURE_BYTES) ThrowTooManyPictureBytes();

    std::vector<std::pair<std::string, std::future<PictureSize>>> decodings;
    for (const std::string& file : pngs) {
        decodings.emplace_back(
            file, std::async(std::launch::async, [&pictures, &files, file] { return pictures.Decode(files, file); }));
    }
    return decodings;
}

}  // namespace

std::string FingerprintOf(const ResourceSource& files) {
    std::size_t sum = 0;
    const auto add = [&sum](const std::string& text) {
        sum ^= std::hash<std::string>()(text) + 0x9e3779b97f4a7c15 + (sum << 6) + (sum >> 2);
    };
    for (const std::string& file : files.List()) {
        add(file);
        add(files.Read(file).value_or(""));
    }
    return fmt::format("{:016x}", sum);
}

RestaurantPackage::RestaurantPackage(std::unique_ptr<ResourceSource> source, bool checksPictures, std::nullptr_t)
    : files(std::move(source)),
      decodings(checksPictures ? StartDecoding(*files) : Decodings()),
      resources(*files, &Resources::Shipped()) {
    const std::vector<ContentProblem> problems = CheckContent(resources);
    if (!problems.empty()) throw ContentError(problems.front().message).Within(problems.front().document);
}

RestaurantPackage::RestaurantPackage(std::unique_ptr<ResourceSource> source, bool checksPictures)
    : RestaurantPackage(std::move(source), checksPictures, nullptr) {
    CheckPictures();
}

RestaurantPackage::RestaurantPackage(std::unique_ptr<ResourceSource> source, const RestaurantConfig& restaurant,
                                     bool checksPictures)
    : RestaurantPackage(OnlyOf(std::move(source), restaurant), checksPictures, nullptr) {
    const Ref<MainLoader> kitchen = resources.Load<MainLoader>(MainLoader::FOLDER + restaurant.restaurantName);
    for (const std::string& lesson : LessonsIn(restaurant)) RecipeTutorial::CheckKitchen(lesson, *kitchen);
    resources.Load<FoodData>(FoodData::FOLDER + restaurant.foodConfigName);
    resources.Load<RestaurantUpgradesData>(RestaurantUpgradesData::FOLDER + restaurant.upgradesDataName);
    resources.Load<ShopView>(ShopView::FOLDER + restaurant.shopName);
    CheckPictures();
}

void RestaurantPackage::CheckPictures() {
    if (decodings.empty()) return;
    std::map<std::string, int> spritesOn;
    for (const auto& [name, sprite] : resources.OwnSprites()) ++spritesOn[sprite->texture->file];

    std::int64_t bytes = 0;
    for (auto& [file, decoding] : decodings) {
        PictureSize size;
        try {
            size = decoding.get();
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
        }
        const int longest = spritesOn[file] > 1 ? LONGEST_SHARED_SIDE : LONGEST_SIDE;
        if (std::max(size.width, size.height) > longest) {
            throw std::runtime_error(fmt::format("{} is {} by {} pixels, and ours are no longer than {}", file,
                                                 size.width, size.height, longest));
        }
        bytes += std::int64_t{size.width} * size.height * BYTES_PER_PIXEL;
        if (bytes > MOST_PICTURE_BYTES) ThrowTooManyPictureBytes();
    }
    decodings.clear();
}
