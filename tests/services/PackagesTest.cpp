#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <optional>
#include <ranges>

#include "driver/Checks.h"
#include "driver/PreparedPlayer.h"
#include "economy/upgrades/UpgradeData.h"
#include "economy/upgrades/shop/ShopView.h"
#include "engine/content/Json.h"
#include "engine/outside/Outside.h"
#include "engine/outside/Pictures.h"
#include "engine/scene/Scenes.h"
#include "framework/profile/PlayerManager.h"
#include "framework/scenes/SceneHandler.h"
#include "framework/settings/DataManager.h"
#include "levels/LevelManager.h"
#include "levels/assembly/MainLoader.h"
#include "levels/data/RegionDataObject.h"
#include "levels/map/MapProgress.h"
#include "levels/restaurants/RestaurantConfig.h"
#include "levels/restaurants/RestaurantManager.h"
#include "platform/files/Installation.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/files/ZipSource.h"
#include "platform/video/Screenshot.h"
#include "play/kitchen/FoodData.h"
#include "services/packages/AssetsManager.h"
#include "services/packages/RegionHandler.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/Zips.h"

namespace {

const std::string PARLOUR = "ice-cream";
const std::string VERSION_KEY = "ASSETBUNDLEice-cream";
const std::string ACCESS_KEY = "ACCESSKEYACCESSKEY00";
const std::string SECRET_KEY = "secret/secret/secret/secret/secret/00000";

std::filesystem::path BuiltPackage() { return InstallationFolder() / "packages" / PARLOUR; }

/// The parlour's package with these files added or replaced.
std::string PackageWith(std::map<std::string, std::string> files) {
    const ZipSource built(BuiltPackage());
    for (const std::string& file : built.List()) files.emplace(file, *built.Read(file));
    return Zip(files);
}

std::string PackageWith(const std::string& name, const std::string& bytes) { return PackageWith({{name, bytes}}); }

/// A black PNG.
std::string Picture(int width, int height) {
    const TemporaryFolder folder;
    Screenshot{width, height, std::vector<Screenshot::Pixel>(static_cast<size_t>(width) * height)}.Save(folder.Path() /
                                                                                                        "picture");
    return ReadWholeFile(folder.Path() / "picture");
}

/// The parlour's package with each sprite alone on a texture of 4096 by 4096 pixels.
std::string PackageOfHugeTextures() {
    const std::string huge = Picture(4096, 4096);
    nlohmann::json index = nlohmann::json::parse(*ZipSource(BuiltPackage()).Read("sprites.json"));
    std::map<std::string, std::string> files;
    for (auto& sprite : index) {
        const std::string texture = fmt::format("textures/huge-{}.png", files.size());
        sprite["texture"] = texture;
        sprite["uv"] = {0, 0, 1, 1};
        files[texture] = huge;
    }
    files["sprites.json"] = index.dump();
    return PackageWith(files);
}

/// A picture of the parlour's whose data is damaged.
std::string DamagedPicture() {
    std::string png = *ZipSource(BuiltPackage()).Read("textures/ice-cream-0.png");
    png.replace(png.size() / 2, 64, std::string(64, 'x'));
    return png;
}

/// The parlour's package with its kitchen changed.
/// The parlour's package with one of its documents changed.
std::string PackageWithChanged(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json document = nlohmann::json::parse(*ZipSource(BuiltPackage()).Read(file));
    change(document);
    return PackageWith(file, document.dump());
}

std::string PackageWithKitchen(const std::function<void(nlohmann::json&)>& change) {
    return PackageWithChanged("Restaurants/Ice-Cream-Restaurant.json", change);
}

/// The parlour's package with its kitchen, foods, shop and upgrades under the names of another restaurant's.
std::string PackageNamedFor(const RestaurantConfig& other) {
    const RestaurantConfig& parlour = *AssetsManager::instance->GetRestaurantConfig(PARLOUR);
    const std::pair<std::string, std::string> names[] = {
        {MainLoader::FOLDER + parlour.restaurantName, MainLoader::FOLDER + other.restaurantName},
        {FoodData::FOLDER + parlour.foodConfigName, FoodData::FOLDER + other.foodConfigName},
        {ShopView::FOLDER + parlour.shopName, ShopView::FOLDER + other.shopName},
        {RestaurantUpgradesData::FOLDER + parlour.upgradesDataName,
         RestaurantUpgradesData::FOLDER + other.upgradesDataName}};
    const ZipSource built(BuiltPackage());
    std::map<std::string, std::string> files;
    for (const std::string& file : built.List()) files.emplace(file, *built.Read(file));
    for (const auto& [from, to] : names) {
        files.emplace(to + ".json", files.at(from + ".json"));
        files.erase(from + ".json");
    }
    return Zip(files);
}

std::string Listing(const std::string& version, size_t size) {
    static constexpr char ENTRY[] =
        "<Version><Key>{}</Key><VersionId>{}</VersionId><IsLatest>{}</IsLatest><Size>{}</Size></Version>";
    return LoopbackServer::Reply("<ListVersionsResult>" + fmt::format(ENTRY, PARLOUR, "older", false, 1) +
                                 fmt::format(ENTRY, "../../escape", "x", true, 1) +
                                 fmt::format(ENTRY, PARLOUR, version, true, size) + "</ListVersionsResult>");
}

bool IsLoaded() { return AssetsManager::instance->IsAssetLoaded(PARLOUR); }

/// The first level of a restaurant, counted over all regions.
int FirstLevelOf(const std::string& restaurantID) {
    const RegionDataObject& table = *LevelManager::instance->regionDataObject;
    for (int region = 0; region < table.numberOfRegions; ++region) {
        const RestaurantConfigHolder& holder = RestaurantManager::instance->HolderOf(region);
        for (int index = 0; index < std::ssize(holder.configs); ++index) {
            if (holder.configs[index]->restaurantID == restaurantID) {
                return table.LevelsBefore(region) + holder.LevelsBefore(index) + 1;
            }
        }
    }
    return 0;
}

TEST_F(GameTest, WithNothingConfiguredEachPackageOfTheBuildIsDownloadedAndPlays) {
    for (const auto& built : std::filesystem::directory_iterator(InstallationFolder() / "packages")) {
        const std::string id = built.path().filename();
        SCOPED_TRACE(id);
        game.Start();
        const Ref<RestaurantConfig> restaurant = AssetsManager::instance->GetRestaurantConfig(id);
        ASSERT_TRUE(restaurant);
        EXPECT_TRUE(restaurant->isDownloadable);
        const std::string itsOwn[] = {
            MainLoader::FOLDER + restaurant->restaurantName, FoodData::FOLDER + restaurant->foodConfigName,
            ShopView::FOLDER + restaurant->shopName, RestaurantUpgradesData::FOLDER + restaurant->upgradesDataName};
        for (const std::string& path : itsOwn) EXPECT_FALSE(Resources::Shipped().Find(path)) << path;
        EXPECT_TRUE(Resources::Shipped().PagesOf(id).empty());

        // A new player in its region.
        const PreparedPlayer player{.level = FirstLevelOf(id), .knowsEverything = true};
        game.Kill();
        game.Stored().DeleteAll();
        std::filesystem::remove_all(game.DataFolderPath() / "AssetData");
        player.Launch(game);
        game.WaitFor("Play");
        EXPECT_FALSE(game.IsVisible("Offline Popup"));
        ASSERT_TRUE(AssetsManager::instance->IsAssetLoaded(id));
        EXPECT_FALSE(AssetsManager::instance->_assetBundles.at(id)->Contents().PagesOf(id).empty());
        EXPECT_TRUE(game.StoredText("ASSETBUNDLE" + id));
        EXPECT_TRUE(ReadWholeFile(game.DataFolderPath() / "AssetData" / (id + ".zip")) == ReadWholeFile(built.path()));

        player.EnterShift(game);
        EXPECT_EQ(Scenes::Current(), SceneHandler::RESTAURANT_SCENE);
        EXPECT_EQ(RestaurantManager::instance->GetRestaurantID(), id);
        game.Kill();
    }
}

TEST(BuiltPackages, EachIsAtMostThreeMegabytes) {
    constexpr std::uintmax_t MOST_BYTES = 3'000'000;
    int packages = 0;
    for (const auto& file : std::filesystem::directory_iterator(InstallationFolder() / "packages")) {
        EXPECT_LE(file.file_size(), MOST_BYTES) << file.path();
        ++packages;
    }
    EXPECT_GT(packages, 0);
}

/// A game whose bucket and probe page are on this machine. They answer with these replies.
class Packages : public GameTest {
protected:
    Packages() {
        game.options.configuration = {{"bucketLink", server.Address() + "/quillmarsh/"},
                                      {"probeLink", server.Address() + "/probe"},
                                      {"bucketAccessKey", ACCESS_KEY},
                                      {"bucketSecretKey", SECRET_KEY}};
        server.answer = [this](const LoopbackServer::Request& request) {
            return request.target == "/probe"                              ? probe
                   : request.target.find("versions=") != std::string::npos ? listing
                                                                           : download;
        };
        Publish("v1", first);
    }

    void Publish(const std::string& version, const std::string& package) {
        listing = Listing(version, package.size());
        download = LoopbackServer::Reply(package);
    }

    void GoOffline() { probe = listing = download = LoopbackServer::Reply("", 503); }

    /// Long enough for a stalled request to be given up.
    void Serve(int seconds = 25) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            server.Serve();
            game.Frames();
        }
    }

    void Relaunch() {
        server.requests.clear();
        game.Restart();
        Serve();
    }

    long Downloads() const {
        return std::ranges::count(server.requests, "/quillmarsh/ice-cream", &LoopbackServer::Request::target);
    }
    std::filesystem::path Folder() const { return game.DataFolderPath() / "AssetData"; }

    /// What the player has earned.
    static std::string Belongings() {
        const PlayerData& profile = PlayerManager::instance->playerData;
        return ToJson(profile.consumableData) + ToJson(profile.levelData) + ToJson(profile.upgradesData);
    }

    void ExpectInPlace(const std::string& version, const std::string& package) {
        EXPECT_TRUE(IsLoaded());
        EXPECT_EQ(game.StoredText(VERSION_KEY), version);
        EXPECT_TRUE(ReadWholeFile(Folder() / "ice-cream.zip") == package);
    }

    LoopbackServer server;
    const std::string first = ReadWholeFile(BuiltPackage());
    std::string probe = LoopbackServer::Reply("up");
    std::string listing;
    std::string download;
};

TEST_F(Packages, ArriveOnceAreUpdatedAndServeWithoutAConnection) {
    Relaunch();
    ExpectInPlace("v1", first);
    EXPECT_EQ(Downloads(), 1);
    // The listing's "../../escape" names no restaurant, and so no file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 1);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "../../escape.zip"));
    Relaunch();
    ExpectInPlace("v1", first);
    EXPECT_EQ(Downloads(), 0);
    const RestaurantPackage* loaded = AssetsManager::instance->_assetBundles.at(PARLOUR).get();
    AssetsManager::instance->LoadOrDownloadRestaurant({PARLOUR});
    Serve(1);
    EXPECT_EQ(AssetsManager::instance->_assetBundles.at(PARLOUR).get(), loaded);
    EXPECT_EQ(Downloads(), 0);

    const std::string second = PackageWith("News.json", R"({"name": "News"})");
    Publish("v2", second);
    Relaunch();
    ExpectInPlace("v2", second);
    EXPECT_TRUE(AssetsManager::instance->_assetBundles.at(PARLOUR)->Contents().Find("News"));

    GoOffline();
    DataManager::instance->SetFirstTimePlay();
    Relaunch();
    ExpectInPlace("v2", second);
    EXPECT_FALSE(game.IsVisible("Offline Popup"));
}

TEST_F(Packages, TheKeysOnlySignTheListing) {
    Relaunch();
    for (const LoopbackServer::Request& request : server.requests) {
        EXPECT_EQ(request.head.find("Credential=" + ACCESS_KEY) != std::string::npos,
                  request.target.ends_with("?versions="))
            << request.target;
        EXPECT_THAT(request.target, testing::Not(testing::HasSubstr(ACCESS_KEY)));
        EXPECT_THAT(request.head, testing::Not(testing::HasSubstr(SECRET_KEY)));
    }
    EXPECT_EQ(server.requests.size(), 3u);
    for (const std::string& key : {ACCESS_KEY, SECRET_KEY}) {
        EXPECT_FALSE(game.log.Contains(key));
        EXPECT_THAT(game.StoredText("awsData").value(), testing::Not(testing::HasSubstr(key)));
    }
}

TEST_F(Packages, ALinksOwnSecretsGoOnlyIntoTheRequests) {
    const std::string user = "player:hidden-password", token = "token=hidden-token";
    game.options.configuration["bucketLink"] =
        "http://" + user + "@" + server.Address().substr(7) + "/quillmarsh/?" + token;
    Relaunch();
    ExpectInPlace("v1", first);
    const std::string basic = "Authorization: Basic cGxheWVyOmhpZGRlbi1wYXNzd29yZA==";
    ASSERT_EQ(server.requests.size(), 3u);
    // A signature takes the parameters in the order of their names.
    EXPECT_EQ(server.requests[1].target, "/quillmarsh/?" + token + "&versions=");
    for (const LoopbackServer::Request& request : server.requests | std::views::drop(1)) {
        EXPECT_THAT(request.target, testing::HasSubstr(token));
        // The listing is signed with the keys, which take the user's place.
        if (request.target.find("versions=") == std::string::npos) {
            EXPECT_THAT(request.head, testing::HasSubstr(basic));
        }
    }
    const std::string stored = game.StoredText("awsData").value();
    EXPECT_THAT(stored, testing::HasSubstr(server.Address() + "/quillmarsh/ice-cream"));

    // As an earlier version stored the list, for a player who has been here before and a listing that fails.
    DataManager::instance->SetFirstTimePlay();
    std::string earlier = stored;
    game.Stored().Set("awsData", earlier.insert(earlier.find("//") + 2, user + "@"));
    listing = LoopbackServer::Reply("", 503);
    Relaunch();
    ExpectInPlace("v1", first);
    EXPECT_EQ(game.StoredText("awsData"), stored);
    for (const std::string secret : {"hidden-password", "hidden-token"}) {
        EXPECT_FALSE(game.log.Contains(secret)) << secret;
        EXPECT_THAT(stored, testing::Not(testing::HasSubstr(secret)));
    }
}

TEST_F(Packages, ABadListingLeavesTheStoredOneAndThePackage) {
    Relaunch();
    const auto stored = game.StoredText("awsData");
    for (const std::string& reply :
         {LoopbackServer::Reply("not XML"), LoopbackServer::Reply(""), LoopbackServer::Reply("<Error/>"),
          LoopbackServer::Reply("<Error/>", 403), std::string()}) {
        const size_t linesBefore = game.log.Lines().size();
        listing = reply;
        Relaunch();
        ExpectInPlace("v1", first);
        EXPECT_EQ(game.StoredText("awsData"), stored);
        EXPECT_THAT(std::vector(game.log.Lines().begin() + linesBefore, game.log.Lines().end()),
                    testing::Contains(testing::HasSubstr("could not be listed")));
    }

    listing = LoopbackServer::Reply("<ListVersionsResult/>");
    Relaunch();
    Relaunch();
    ExpectInPlace("v1", first);
    EXPECT_TRUE(game.log.Contains("ice-cream: it is not listed"));

    // A port that nothing listens on any more.
    game.options.configuration["bucketLink"] = LoopbackServer().Address() + "/quillmarsh/";
    Relaunch();
    ExpectInPlace("v1", first);
    EXPECT_TRUE(game.log.Contains("could not be listed: Couldn't connect"));
}

TEST_F(Packages, AFailedDownloadLeavesTheOldPackageWhole) {
    Relaunch();
    const std::pair<std::string, std::string> cases[] = {
        {LoopbackServer::Reply(first).substr(0, first.size() / 2), "partial file"},
        {LoopbackServer::Reply(first.substr(1)), "shorter than listed"},
        {LoopbackServer::Reply(first + "x"), "too long"},
        {LoopbackServer::Reply("", 404), "404"},
        {"", "stalled"},
    };
    listing = Listing("v2", first.size());
    for (const auto& [reply, logged] : cases) {
        SCOPED_TRACE(logged);
        download = reply;
        Relaunch();
        ExpectInPlace("v1", first);
        EXPECT_TRUE(game.log.Contains(logged));
    }
}

TEST_F(Packages, OneThatDoesNotLoadIsTriedThreeTimesAndNeverPutInPlace) {
    Relaunch();
    const std::pair<std::string, std::string> cases[] = {
        {"plain text", "not a zip"},
        {PackageWith("../../settings.db", ""), "outside itself"},
        {ZipClaiming(4'000'000'000), "unpacks to more"},
        {Zip({{"Other.json", R"({"name": "Other"})"}}), "no MainLoader"},
        {PackageWith("Broken.json", R"({"class": "Nonesuch"})"), "no class"},
        {PackageWith("Deep.json", std::string(100'000, '[')), "nested too deeply"},
        {PackageWith("textures/ice-cream-0.png", DamagedPicture()), "ice-cream-0.png: it cannot be decoded"},
        // The parlour's last texture is the one that its small sprites share.
        {PackageWith("textures/ice-cream-3.png", Picture(2100, 16)), "ice-cream-3.png is 2100 by 16 pixels"},
        {PackageOfHugeTextures(), "its pictures take more than"},
        // A sprite that nothing of the parlour shows.
        {PackageWithChanged("sprites.json",
                            [](nlohmann::json& index) { index["ice-cream/leftover"] = index["ice-cream/street"]; }),
         "\"ice-cream/leftover\" is drawn, but nothing in the package shows it"},
        // Kitchens that lack what the parlour's two lessons work with: the cotton candy machine's slot, and the milk
        // in the first slot.
        {PackageWithKitchen([](nlohmann::json& kitchen) { kitchen["components"][0]["loaders"].erase(10); }),
         "lacks what CandyTutorial works with"},
        {PackageWithKitchen([](nlohmann::json& kitchen) {
             std::swap(kitchen["components"][0]["loaders"][0], kitchen["components"][0]["loaders"][1]);
         }),
         "lacks what MilkShakeTutorial works with"},
        // A batch of cotton candy that would give its machine the picture of the food's upgrade level: a batch has
        // no one food to ask.
        {PackageWithKitchen([](nlohmann::json& kitchen) {
             for (nlohmann::json& slot : kitchen["children"]) {
                 if (slot["name"] != "Candy Maker Slot") continue;
                 for (nlohmann::json& component : slot["children"][0]["components"]) {
                     if (component["class"] != "CottonCandyMaker") continue;
                     component["onCookingDone"] = {
                         {{"picture", "./Machine"}, {"sprites", {"ice-cream/floss-maker-0"}}}};
                 }
             }
         }),
         "onCookingDone: entry 0: a batch has no food to change"},
        // Candies that open later than the parlour's shifts order them.
        {PackageWithChanged("UpgradesData/ice-cream.json",
                            [](nlohmann::json& table) { table["children"][11]["components"][0]["opensAtLevel"] = 88; }),
         "Candies opens at level 88"},
        // The burger joint's package in the parlour's place, and one that brings the burger joint's kitchen along.
        {PackageNamedFor(*AssetsManager::instance->GetRestaurantConfig("burgers")),
         "holds Restaurants/Burger-Restaurant of burgers"},
        {PackageWith("Shops/noodle-bar.json", *ZipSource(BuiltPackage()).Read("Shops/ice-cream.json")),
         "holds Shops/noodle-bar of noodle-bar"},
    };
    for (const auto& [package, logged] : cases) {
        SCOPED_TRACE(logged);
        Publish(logged, package);
        game.Stored().Delete("awsData");
        Relaunch();
        ExpectInPlace("v1", first);
        EXPECT_EQ(Downloads(), 3);
        EXPECT_EQ(std::ranges::count_if(game.log.Lines(),
                                        [&](const std::string& line) {
                                            return line.find("does not load") != std::string::npos &&
                                                   line.find(logged) != std::string::npos;
                                        }),
                  3);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 1);
    }
}

/// The game's own decoder, counting the pictures that it is asked to unpack, for as long as it is the game's.
class CountingPictures final : public Pictures {
public:
    CountingPictures() : own(*Outside::Get().pictures) { Outside::Get().pictures = this; }
    ~CountingPictures() override { Outside::Get().pictures = &own; }

    PictureSize Decode(const ResourceSource& source, const std::string& file) const override {
        ++unpacked;
        return own.Decode(source, file);
    }
    std::optional<PictureSize> Measure(const ResourceSource& source, const std::string& file) const override {
        return own.Measure(source, file);
    }

    mutable std::atomic<int> unpacked = 0;

private:
    const Pictures& own;
};

TEST_F(Packages, PicturesThatClaimMoreThanARestaurantHoldsAreNeverUnpacked) {
    Relaunch();
    Publish("huge", PackageOfHugeTextures());
    game.Stored().Delete("awsData");
    game.Restart();
    {
        const CountingPictures counting;
        Serve();
        EXPECT_EQ(counting.unpacked, 0);
    }
    EXPECT_TRUE(game.log.Contains("its pictures take more than"));
    ExpectInPlace("v1", first);
}

TEST_F(Packages, NoLinkLeadsADownloadOutOfTheDataFolder) {
    namespace fs = std::filesystem;
    Relaunch();
    const TemporaryFolder elsewhere;
    const fs::path kept = elsewhere.Path() / "kept";
    WriteWholeFile(kept, "kept");
    const std::string second = PackageWith("note", "");
    Publish("v2", second);

    const fs::path trial = Folder() / "ice-cream.part.zip";
    const std::function<void()> links[] = {
        [&] { fs::create_symlink(kept, trial); },
        [&] { fs::create_symlink(elsewhere.Path() / "new", trial); },
        [&] {
            fs::rename(Folder(), game.DataFolderPath() / "aside");
            fs::create_directory_symlink(elsewhere.Path(), Folder());
        },
    };
    for (int link = 0; link < std::ssize(links); ++link) {
        SCOPED_TRACE(link);
        links[link]();
        Relaunch();
        EXPECT_TRUE(game.log.Contains("leads out of the data folder"));
        EXPECT_TRUE(ReadWholeFile(kept) == "kept");
        EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.Path()), {}), 1);
        if (fs::is_symlink(Folder())) break;
        ExpectInPlace("v1", first);
        fs::remove(trial);
    }

    fs::remove(Folder());
    fs::rename(game.DataFolderPath() / "aside", Folder());
    Relaunch();
    ExpectInPlace("v2", second);
}

TEST_F(Packages, ADownloadOvertakenByANewerOneHasItsOwnOutcome) {
    // The first download is held back until the list has moved on and the newer version's download has ended.
    const std::pair<std::string, std::string> newer[] = {{"plain text", "v1"}, {PackageWith("note", ""), "v2"}};
    const auto plainAnswer = server.answer;
    for (const auto& [package, kept] : newer) {
        SCOPED_TRACE(kept);
        game.Kill();
        game.Stored().DeleteAll();
        std::filesystem::remove_all(Folder());
        server.requests.clear();
        Publish("v1", first);
        std::optional<int> held;
        bool isHeld = true;
        server.answer = [&, others = plainAnswer](const LoopbackServer::Request& request) {
            if (!held && request.target == "/quillmarsh/ice-cream") held = request.number;
            if (request.number != held) return others(request);
            return isHeld ? std::string() : LoopbackServer::Reply(first);
        };
        game.Restart();
        Serve(2);
        Publish("v2", package);
        AssetsManager::instance->RefreshList();
        Serve(3);
        isHeld = false;
        Serve(3);
        ExpectInPlace(kept, kept == "v1" ? first : package);
        EXPECT_EQ(Downloads(), kept == "v1" ? 4 : 2);
    }
}

TEST_F(Packages, AFailedWriteStoresNoVersionAndADamagedFileIsFetchedAgain) {
    Relaunch();
    Publish("v2", PackageWith("note", ""));
    std::filesystem::create_directories(Folder() / "ice-cream.part.zip" / "in the way");
    Relaunch();
    ExpectInPlace("v1", first);
    EXPECT_TRUE(game.log.Contains("Failed To Save Data to: "));

    std::filesystem::remove_all(Folder() / "ice-cream.part.zip");
    WriteWholeFile(Folder() / "ice-cream.zip", "rot");
    Publish("v1", first);
    Relaunch();
    ExpectInPlace("v1", first);
}

TEST_F(Packages, OneDamagedOnTheDiskIsSetAsideAndFetchedAgain) {
    const std::string picture = *ZipSource(BuiltPackage()).Read("textures/ice-cream-0.png");
    std::string wide = picture;
    wide.replace(16, 4, std::string("\0\0\xea\x60", 4));
    const std::pair<std::string, std::string> cases[] = {
        {PackageWith("textures/ice-cream-0.png", picture.substr(0, picture.size() / 2)),
         "ice-cream-0.png: it cannot be decoded"},
        {PackageWith("textures/ice-cream-0.png", DamagedPicture()), "ice-cream-0.png: it cannot be decoded"},
        {PackageWith("textures/ice-cream-0.png", wide), "ice-cream-0.png: not a PNG of a reasonable size"},
        {PackageWith("textures/ice-cream-0.png", Picture(4100, 16)), "ice-cream-0.png: not a PNG of a reasonable size"},
        {PackageWith("textures/ice-cream-0.png", "plain text"), "ice-cream-0.png: not a PNG of a reasonable size"},
        {PackageOfHugeTextures(), "its pictures take more than"},
    };
    PreparedPlayer{.level = 61, .knowsEverything = true}.Launch(game);
    Serve();
    game.Tap("Play");
    Serve(1);
    const std::string belongings = Belongings();
    const auto lives = game.StoredInt("EnergyAmount");
    for (const auto& [damaged, logged] : cases) {
        SCOPED_TRACE(logged);
        ExpectInPlace("v1", first);
        WriteWholeFile(Folder() / "ice-cream.zip", damaged);
        const size_t linesBefore = game.log.Lines().size();
        Relaunch();
        ExpectInPlace("v1", first);
        EXPECT_EQ(Downloads(), 1);
        const std::vector lines(game.log.Lines().begin() + linesBefore, game.log.Lines().end());
        EXPECT_EQ(std::ranges::count_if(
                      lines, [](const std::string& line) { return line.find("does not load") != std::string::npos; }),
                  1);
        EXPECT_THAT(lines, testing::Contains(testing::AllOf(testing::HasSubstr("ice-cream does not load"),
                                                            testing::HasSubstr(logged),
                                                            testing::HasSubstr("ice-cream.damaged.zip"))));
        EXPECT_TRUE(ReadWholeFile(Folder() / "ice-cream.damaged.zip") == damaged);
    }

    // Without a connection the parlour waits for its package as one that has never come.
    WriteWholeFile(Folder() / "ice-cream.zip", cases[0].first);
    GoOffline();
    Relaunch();
    EXPECT_FALSE(IsLoaded());
    EXPECT_FALSE(game.StoredText(VERSION_KEY));
    game.Tap("Play");
    Serve(3);
    game.Tap("Level 61");
    Serve(1);
    EXPECT_TRUE(game.IsVisible("Offline Popup"));
    probe = LoopbackServer::Reply("up");
    Publish("v1", first);
    game.Tap("Retry");
    Serve(3);
    ExpectInPlace("v1", first);
    EXPECT_EQ(Belongings(), belongings);
    EXPECT_EQ(game.StoredInt("EnergyAmount"), lives);
    game.Tap("Level 61");
    Serve(1);
    EXPECT_TRUE(game.IsVisible("Level Popup"));
}

TEST_F(Packages, AFirstStartWithoutAConnectionAsksUntilThereIsOne) {
    const std::string up = std::exchange(probe, "");
    Relaunch();
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_TRUE(game.IsVisible("Offline Popup"));
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(server.requests.size(), attempt + 1u) << "only the probe";
        probe = attempt == 0 ? LoopbackServer::Reply("", 500) : up;
        game.Tap("Retry");
        Serve();
    }
    ExpectInPlace("v1", first);
    EXPECT_TRUE(game.CanTap("Play"));
}

TEST_F(Packages, WithoutItsPackageTheParlourOffersARetryAndCostsNothing) {
    GoOffline();
    PreparedPlayer{.level = 61, .knowsEverything = true}.Launch(game);
    Serve();
    game.Tap("Cancel");
    Serve(3);
    const auto profile = PlayerManager::instance->playerData.consumableData;
    const auto lives = game.StoredInt("EnergyAmount");

    const std::function<void()> ways[] = {[&] { game.Tap("Level 61"); }, [] { LevelManager::instance->LoadLevel(60); },
                                          [] { LevelManager::instance->LoadUpgradeSceneWithRestaurantIndex(3, 0); }};
    for (const auto& enter : ways) {
        enter();
        Serve(1);
        EXPECT_TRUE(game.IsVisible("Offline Popup"));
        EXPECT_FALSE(game.IsVisible("Level Popup"));
        game.Tap("Retry");
        Serve(3);
        EXPECT_EQ(Scenes::Current(), SceneHandler::MAP_SCENE);
    }
    EXPECT_EQ(ToJson(PlayerManager::instance->playerData.consumableData), ToJson(profile));
    EXPECT_EQ(game.StoredInt("EnergyAmount"), lives);

    Publish("v1", first);
    game.Tap("Level 61");
    Serve(1);
    game.Tap("Retry");
    Serve(3);
    game.Tap("Level 61");
    Serve(1);
    EXPECT_TRUE(game.IsVisible("Level Popup"));
}

TEST_F(Packages, AShippedRestaurantPlaysWithoutAConnection) {
    GoOffline();
    PreparedPlayer{.level = 2, .knowsEverything = true}.Launch(game);
    Serve();
    game.Tap("Cancel");
    game.WaitFor("Level Popup/Play");
    game.Wait(1);
    game.Tap("Level Popup/Play");
    Serve(3);
    EXPECT_EQ(Scenes::Current(), SceneHandler::RESTAURANT_SCENE);
    EXPECT_EQ(LevelManager::instance->GetCurrentRegionIndex(), 0);
}

TEST_F(Packages, ALevelTappedWhileItsPackageComesWaitsForIt) {
    bool isHeld = true;
    const auto plainAnswer = server.answer;
    server.answer = [&, others = plainAnswer](const LoopbackServer::Request& request) {
        if (isHeld && request.target == "/quillmarsh/ice-cream") return std::string();
        return others(request);
    };
    PreparedPlayer{.level = 61, .knowsEverything = true}.Launch(game);
    game.WaitFor("Play");
    game.Tap("Play");
    Serve(3);
    ASSERT_FALSE(IsLoaded());
    game.Tap("Level 61");
    Serve(1);
    EXPECT_TRUE(IsLoading());
    EXPECT_FALSE(game.IsVisible("Offline Popup"));
    EXPECT_FALSE(game.IsVisible("Level Popup"));
    isHeld = false;
    Serve(3);
    EXPECT_TRUE(IsLoaded());
    EXPECT_FALSE(game.IsVisible("Offline Popup"));
    EXPECT_TRUE(game.IsVisible("Level Popup"));
}

TEST_F(Packages, CancelAfterATapOnlyClosesThePopup) {
    GoOffline();
    PreparedPlayer{.level = 61, .knowsEverything = true}.Launch(game);
    Serve();
    game.Tap("Cancel");
    Serve(3);
    const Ref<SceneObject> map = &game.Find("Level 61");
    const std::function<void()> taps[] = {[&] { game.Tap("Level 61"); },
                                          [] { LevelManager::instance->LoadUpgradeSceneWithRestaurantIndex(3, 0); }};
    for (const auto& tap : taps) {
        tap();
        Serve(1);
        EXPECT_TRUE(game.IsVisible("Offline Popup"));
        game.Tap("Cancel");
        game.Frames(2);
        EXPECT_FALSE(game.IsVisible("Offline Popup"));
        EXPECT_FALSE(IsLoading());
        EXPECT_EQ(Time::Scale(), 1);
        Serve(3);
        EXPECT_TRUE(map) << "the map stays as it was";
        EXPECT_EQ(LevelManager::instance->GetCurrentRegionIndex(), 0);
    }
}

TEST_F(Packages, CancelAfterATapKeepsThePlayerInTheRegion) {
    GoOffline();
    PreparedPlayer{.level = 95, .knowsEverything = true}.Launch(game);
    Serve();
    game.Tap("Cancel");
    Serve(3);
    ASSERT_EQ(LevelManager::instance->GetCurrentRegionIndex(), 1);
    // Its Retry goes to the map, and makes region 0 the region that a Cancel of the start screen returns to.
    LevelManager::instance->LoadUpgradeSceneWithRestaurantIndex(3, 0);
    Serve(1);
    game.Tap("Retry");
    Serve(3);
    ASSERT_EQ(RegionHandler::instance->lastRegionIndex, 0);

    LevelManager::instance->LoadUpgradeSceneWithRestaurantIndex(3, 0);
    Serve(1);
    ASSERT_TRUE(game.IsVisible("Offline Popup"));
    game.Tap("Cancel");
    Serve(3);
    EXPECT_EQ(LevelManager::instance->GetCurrentRegionIndex(), 1);
}

TEST_F(Packages, ASwitchIntoTheRegionAsksForItsPackages) {
    PreparedPlayer{.level = 95, .knowsEverything = true}.Launch(game);
    Serve();
    EXPECT_EQ(Downloads(), 0) << "the parlour is not in the current region";
    EXPECT_FALSE(IsLoaded());
    MapProgress::SwitchToRegion(0);
    Serve(3);
    ExpectInPlace("v1", first);
}

const std::string BURGERS = "burgers", NOODLES = "noodle-bar", BAKERY = "bakery";
const std::string MARKET[] = {BURGERS, NOODLES, BAKERY};

/// A player in the night market, whose three restaurants are all downloaded. Each package is published as the
/// build made it, under its own versions.
class MarketPackages : public Packages {
protected:
    MarketPackages() {
        for (const std::string& id : MARKET)
            published[id] = {"v1", ReadWholeFile(InstallationFolder() / "packages" / id)};
        ListAll();
        server.answer = [this](const LoopbackServer::Request& request) {
            if (request.target == "/probe") return probe;
            if (request.target.find("versions=") != std::string::npos) return listing;
            const std::string id = request.target.substr(request.target.rfind('/') + 1);
            if (answers.contains(id)) return answers.at(id);
            return published.contains(id) ? LoopbackServer::Reply(published.at(id).second)
                                          : LoopbackServer::Reply("", 404);
        };
        PreparedPlayer{.level = 191, .knowsEverything = true}.Launch(game);
        Serve();
    }

    void ListAll() {
        static constexpr char ENTRY[] =
            "<Version><Key>{}</Key><VersionId>{}</VersionId><IsLatest>true</IsLatest><Size>{}</Size></Version>";
        std::string entries;
        for (const auto& [id, package] : published)
            entries += fmt::format(ENTRY, id, package.first, package.second.size());
        listing = LoopbackServer::Reply("<ListVersionsResult>" + entries + "</ListVersionsResult>");
    }

    long DownloadsOf(const std::string& id) const {
        return std::ranges::count(server.requests, "/quillmarsh/" + id, &LoopbackServer::Request::target);
    }

    static bool IsLoadedAs(const std::string& id) { return AssetsManager::instance->IsAssetLoaded(id); }

    /// The package that the build made, with a file added.
    static std::string WithNote(const std::string& id) {
        const ZipSource built(InstallationFolder() / "packages" / id);
        std::map<std::string, std::string> files{{"note", ""}};
        for (const std::string& file : built.List()) files.emplace(file, *built.Read(file));
        return Zip(files);
    }

    void ExpectInPlace(const std::string& id, const std::string& version, const std::string& package) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(IsLoadedAs(id));
        EXPECT_EQ(game.StoredText("ASSETBUNDLE" + id), version);
        EXPECT_TRUE(ReadWholeFile(Folder() / (id + ".zip")) == package);
    }

    /// Each id's version and bytes, as the listing and the downloads give them.
    std::map<std::string, std::pair<std::string, std::string>> published;
    /// Replies that take the place of a package's download.
    std::map<std::string, std::string> answers;
};

TEST_F(MarketPackages, OnlyTheStaleOneIsFetchedAndTheCurrentOnesServeMeanwhile) {
    const auto first = published;
    Relaunch();
    for (const std::string& id : MARKET) {
        ExpectInPlace(id, "v1", first.at(id).second);
        EXPECT_EQ(DownloadsOf(id), 0) << id;
    }

    // The noodle bar's new version is held back on its way, and no list is stored to start from.
    published[NOODLES] = {"v2", WithNote(NOODLES)};
    ListAll();
    answers[NOODLES] = "";
    game.Stored().Delete("awsData");
    server.requests.clear();
    game.Restart();
    Serve(3);
    EXPECT_FALSE(IsLoadedAs(NOODLES));
    EXPECT_EQ(DownloadsOf(NOODLES), 1);
    for (const std::string& id : {BURGERS, BAKERY}) ExpectInPlace(id, "v1", first.at(id).second);
    answers.erase(NOODLES);
    Serve(3);
    ExpectInPlace(NOODLES, "v2", published[NOODLES].second);
    for (const std::string& id : {BURGERS, BAKERY}) EXPECT_EQ(DownloadsOf(id), 0) << id;
}

TEST_F(MarketPackages, BadOnesOfARegionEachKeepTheirOldPackage) {
    const auto first = published;
    // The burger joint's newer version is cut short, the noodle bar's is not a zip, and the bakery's is listed
    // but gone.
    for (auto& [id, package] : published) package.first = "v2";
    ListAll();
    answers = {
        {BURGERS, LoopbackServer::Reply(first.at(BURGERS).second).substr(0, first.at(BURGERS).second.size() / 2)},
        {NOODLES, LoopbackServer::Reply(std::string(first.at(NOODLES).second.size(), 'x'))},
        {BAKERY, LoopbackServer::Reply("", 404)}};
    Relaunch();
    for (const std::string& id : MARKET) ExpectInPlace(id, "v1", first.at(id).second);
    EXPECT_TRUE(game.log.Contains("Error loading burgers: Transferred a partial file"));
    EXPECT_TRUE(game.log.Contains("The package of noodle-bar does not load: it is not a zip archive"));
    EXPECT_TRUE(game.log.Contains("Error loading bakery: HTTP status 404"));
    EXPECT_FALSE(game.IsVisible("Offline Popup"));
    game.Tap("Play");
    Serve(3);
    game.Tap("Level 1");
    Serve(1);
    EXPECT_TRUE(game.IsVisible("Level Popup"));
}

TEST_F(MarketPackages, ADownloadThatBarelyMovesIsGivenUpAndTheQueueGoesOn) {
    const auto first = published;
    for (const std::string& id : MARKET) published[id] = {"v2", WithNote(id)};
    ListAll();
    const auto burgersAt = [](size_t bytes, int everyServes) {
        return [=](const LoopbackServer::Request& request, int serve) {
            if (request.target != "/quillmarsh/" + BURGERS) return std::string::npos;
            return serve % everyServes == 0 ? bytes : 0;
        };
    };

    // A hundred bytes every fifteen seconds, queued before the noodle bar and the bakery.
    server.pace = burgersAt(100, 15 * 60);
    Relaunch();
    Serve(5);
    ExpectInPlace(BURGERS, "v1", first.at(BURGERS).second);
    for (const std::string& id : {NOODLES, BAKERY}) ExpectInPlace(id, "v2", published.at(id).second);
    EXPECT_EQ(std::ranges::count_if(game.log.Lines(),
                                    [](const std::string& line) {
                                        return line.find("Error loading burgers: the server is too slow") !=
                                               std::string::npos;
                                    }),
              1);

    // A line that is slow but keeps moving brings the package, however long that takes.
    server.pace = burgersAt(1024, 1);
    Relaunch();
    EXPECT_EQ(game.StoredText("ASSETBUNDLE" + BURGERS), "v1") << "still on its way";
    Serve(15);
    ExpectInPlace(BURGERS, "v2", published.at(BURGERS).second);
    EXPECT_EQ(DownloadsOf(BURGERS), 1);
}

/// The night market's three restaurants, whose packages nothing has brought yet.
TEST_F(Packages, ASwitchIntoARegionWithoutAConnectionOrAPackageLosesNothing) {
    const std::string market[] = {"burgers", "noodle-bar", "bakery"};
    GoOffline();
    PreparedPlayer{.level = 191, .knowsEverything = true}.Launch(game);
    Serve();
    game.Tap("Cancel");
    Serve(3);
    MapProgress::SwitchToRegion(1);
    Serve(3);
    const std::string before = Belongings();
    const auto lives = game.StoredInt("EnergyAmount");
    const size_t linesBefore = game.log.Lines().size();

    MapProgress::SwitchToRegion(2);
    Serve(3);
    EXPECT_EQ(Scenes::Current(), SceneHandler::MAP_SCENE);
    EXPECT_EQ(LevelManager::instance->GetCurrentRegionIndex(), 2);
    const std::vector lines(game.log.Lines().begin() + linesBefore, game.log.Lines().end());
    for (const std::string& id : market) {
        EXPECT_FALSE(AssetsManager::instance->IsAssetLoaded(id)) << id;
        EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("Error loading " + id + ": it is not listed")));
    }

    // Its first level offers a retry, and Cancel leaves the player on the region's map.
    game.Tap("Level 1");
    Serve(1);
    EXPECT_TRUE(game.IsVisible("Offline Popup"));
    game.Tap("Cancel");
    Serve(3);
    EXPECT_EQ(Scenes::Current(), SceneHandler::MAP_SCENE);
    EXPECT_EQ(LevelManager::instance->GetCurrentRegionIndex(), 2);
    EXPECT_TRUE(game.CanTap("Level 1/Level Button"));
    EXPECT_EQ(Belongings(), before);
    EXPECT_EQ(game.StoredInt("EnergyAmount"), lives);
    EXPECT_FALSE(std::filesystem::exists(Folder()) && !std::filesystem::is_empty(Folder()));
}

}  // namespace
