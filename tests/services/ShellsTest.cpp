/*
 * Runs the package handler, the bucket tester and the analytics shells against a local server that
 * stands in for the bucket. Launch loads the scene and points the handler at that server, a call
 * on the handler starts the work, and Serve carries it through. The tests then compare four traces
 * of a download: the bundle in memory, the stored ASSETBUNDLE0 number, the file on disk and the
 * requests the server saw.
 */
#include <fmt/core.h>

#include "engine/scene/Stage.h"
#include "platform/files/Installation.h"
#include "services/shells/AWSS3Tester.h"
#include "services/shells/Analytics.h"
#include "services/shells/AssetsHandler.h"
#include "support/Files.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace {

const std::string PACKAGE_PATH = "/quillmarsh/ice-cream";

// The key equals the last part of PACKAGE_PATH, so the bucket link followed by the key gives the
// address the tester is expected to list.
std::string Listing(const std::string& version, size_t size) {
    static constexpr char ENTRY[] =
        "<Version><Key>ice-cream</Key><VersionId>{}</VersionId><IsLatest>true</IsLatest><Size>{}</Size></Version>";
    return LoopbackServer::Reply("<ListVersionsResult>" + fmt::format(ENTRY, version, size) + "</ListVersionsResult>");
}

// The search result is dereferenced unchecked, so the current stage must already hold a T.
template <class T>
T& Placed() {
    return *Stage::Current().Root().GetComponentInChildren<T>();
}

/// A bucket on this machine, which lists and serves the parlour's package.
class Shells : public GameTest {
protected:
    Shells() {
        game.options.configuration = {{"bucketLink", server.Address() + "/quillmarsh/"},
                                      {"probeLink", server.Address() + "/probe"}};
        // The members are read when a request comes in, so a test can change download between two
        // calls without setting a new answer.
        server.answer = [this](const LoopbackServer::Request& request) {
            if (request.target == "/probe") return LoopbackServer::Reply("up");
            return request.target.ends_with("?versions=") ? listing : download;
        };
    }

    void Launch() {
        game.StartFixture("Fixtures/Shells");
        Handler().assetsData.at(0).restaurantURL = server.Address() + PACKAGE_PATH;
    }

    // Two seconds make 120 rounds of server and game.
    void Serve(float seconds = 2) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            server.Serve();
            game.Frames();
        }
    }

    // Only an exact match counts, which leaves out probes and listings, whose target ends in
    // ?versions=.
    long Downloads() const {
        return std::ranges::count(server.requests, PACKAGE_PATH, &LoopbackServer::Request::target);
    }
    std::string OnDisk() const { return ReadWholeFile(game.DataFolderPath() / "AssetData/ice-cream0.zip"); }
    static AssetsHandler& Handler() { return *AssetsHandler::instance; }
    static bool IsLoaded() { return Handler().fullRestaurantBundles.at(0) != nullptr; }

    LoopbackServer server;
    // Must stay above listing and download, which are initialised from it in order of declaration.
    const std::string package = ReadWholeFile(InstallationFolder() / "packages/ice-cream");
    std::string listing = Listing("v1", package.size());
    std::string download = LoopbackServer::Reply(package);
};

TEST_F(Shells, TheTesterListsTheBucketAndTheOlderHandlerFetchesAPackageOnce) {
    Launch();
    Serve();
    const std::optional<AssetBundlesData>& listed = Placed<AWSS3Tester>().respose;
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->data.size(), 1);
    EXPECT_EQ(listed->data[0].version, "v1");
    EXPECT_EQ(listed->data[0].url, server.Address() + PACKAGE_PATH);

    Handler().CheckAndLoadRestaurants();
    Serve();
    EXPECT_TRUE(IsLoaded());
    EXPECT_EQ(game.StoredInt("ASSETBUNDLE0"), 1);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole package.
    EXPECT_TRUE(OnDisk() == package);
    EXPECT_EQ(Downloads(), 1);

    game.Restart();
    Launch();
    Handler().CheckAndLoadRestaurants();
    Serve();
    EXPECT_TRUE(IsLoaded());
    // The server and its record of requests outlive the restart, so a count still at 1 means the
    // second launch loaded the package without fetching it again.
    EXPECT_EQ(Downloads(), 1);

    EXPECT_EQ(AnalyticsInstance<DataTracking>::GetInstance().Get(), &Placed<DataTracking>());
    EXPECT_EQ(BackEnd::instance.Get(), &Placed<BackEnd>());

    // Here the instance sits on an object named Analytics, and asking again must return that same
    // one rather than make another.
    game.StartFixture("Fixtures/Services");
    const Ref<DataTracking> made = AnalyticsInstance<DataTracking>::GetInstance();
    EXPECT_EQ(made->Object().name, "Analytics");
    EXPECT_EQ(AnalyticsInstance<DataTracking>::GetInstance(), made);
}

TEST_F(Shells, EachDownloadIsJudgedByItselfAndOnlyOneThatLoadsReplacesThePackage) {
    Launch();
    // A failed status must leave neither a bundle nor a stored number, and must not stop the next
    // download from succeeding.
    download = LoopbackServer::Reply("", 503);
    Handler().CheckAndLoadRestaurants();
    Serve();
    EXPECT_FALSE(IsLoaded());
    EXPECT_FALSE(game.StoredInt("ASSETBUNDLE0"));

    download = LoopbackServer::Reply(package);
    Handler().DownloadRestaurant(0);
    Serve();
    EXPECT_TRUE(IsLoaded());
    EXPECT_EQ(game.StoredInt("ASSETBUNDLE0"), 1);

    // Kept to compare identity: the same address afterwards shows that the loaded bundle was left
    // in place.
    const RestaurantPackage* loaded = Handler().fullRestaurantBundles[0].get();
    // This reply has the same form as a good one, so only its content can get it turned down.
    download = LoopbackServer::Reply("rot");
    Handler().DownloadRestaurant(0);
    Serve();
    EXPECT_TRUE(OnDisk() == package);
    EXPECT_EQ(Handler().fullRestaurantBundles[0].get(), loaded);
    EXPECT_FALSE(std::filesystem::exists(game.DataFolderPath() / "AssetData/ice-cream0.part.zip"));
}

TEST_F(Shells, APathThatNamesNoPlaceIsRefused) {
    // The first path has no number at its end, and the second ends in 7, which matches no
    // restaurant here.
    for (const char* path : {"ice-cream", "ice-cream7"}) {
        SCOPED_TRACE(path);
        Launch();
        Handler().assetsData[0].diskRestaurantPath = path;
        Handler().DownloadRestaurant(0);
        Handler().LoadRestaurant(0);
        // An index below zero must also pass without a request.
        Handler().DownloadRestaurant(-1);
        Serve();
        EXPECT_FALSE(IsLoaded());
        EXPECT_EQ(Downloads(), 0);
        EXPECT_FALSE(game.StoredInt("ASSETBUNDLE0"));
        EXPECT_TRUE(game.log.Contains("does not end in the number of a restaurant"));
        game.Kill();
    }
}

TEST_F(Shells, ATesterInTheGameTakesNoListingMeantForThePackageManager) {
    // The bucket answers no listing until the tester has asked for one too.
    const auto plain = server.answer;
    server.answer = [&](const LoopbackServer::Request& request) {
        // With fewer than two listings on record the answer is empty, so both askers are waiting
        // before either is served and a mix-up between them would show.
        const long listings = std::ranges::count_if(
            server.requests, [](const auto& asked) { return asked.target.ends_with("?versions="); });
        return request.target.ends_with("?versions=") && listings < 2 ? std::string() : plain(request);
    };
    game.Start();
    const Ref<AWSS3Tester> tester = SceneObject::Create("Tester")->AddComponent<AWSS3Tester>();
    Serve(4);
    EXPECT_TRUE(tester->respose);
    // The stored text shows that the package manager got its listing even though the tester
    // received one as well.
    EXPECT_THAT(game.StoredText("awsData").value_or(""), testing::HasSubstr("\"version\":\"v1\""));
}

}  // namespace
