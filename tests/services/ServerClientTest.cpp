/*
 * Plays the game against a local server to check which login replies may replace the profile and
 * what the update calls send. The fixture puts the server's address into the game's configuration,
 * a test sets the answer, calls PlayerManager, and then lets Serve run both sides by turns.
 * Nothing arrives until Serve runs, so every expectation about a reply or a request comes after
 * it.
 */
#include "driver/PreparedPlayer.h"
#include "framework/profile/PlayerManager.h"
#include "levels/LevelManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace {

const std::string GRANTED = R"("Response": {"status": true})";
const std::string RECORDS =
    R"("version": 2, "consumabledata": {"PC": 7, "sc": [900]}, "Upgrades": {"puri": 1}, "Levels": [{"p": 3}])";

class ServerClient : public GameTest {
protected:
    ServerClient() { game.options.configuration["serverLink"] = server.Address(); }

    // Sixty rounds leave room for a login's two requests in a row, /facebook and then /details.
    void Serve() {
        for (int frame = 0; frame < 60; ++frame) {
            server.Serve();
            game.Frames();
        }
    }

    LoopbackServer server;
};

TEST_F(ServerClient, OnlyASuccessfulAndCompleteReplyReplacesTheProfile) {
    // The replacing reply stands last because the game starts once and its profile carries over:
    // after it, a refused reply would find 900 instead of 100.
    const std::pair<std::string, bool> cases[] = {
        {LoopbackServer::Reply("{" + RECORDS + R"(, "Response": {"status": false}})"), false},
        {LoopbackServer::Reply("{" + GRANTED + R"(, "Upgrades": {}, "Levels": []})"), false},
        {LoopbackServer::Reply("{" + GRANTED + R"(, "ConsumableData": {}, "Upgrades": {}, "Levels": []})"), false},
        {LoopbackServer::Reply("<html>"), false},
        {LoopbackServer::Reply("{" + RECORDS + "," + GRANTED + "}", 500), false},
        {LoopbackServer::Reply("{" + RECORDS + "," + GRANTED + "}"), true},
    };
    game.Start();
    for (const auto& [details, replaces] : cases) {
        server.answer = [&](const LoopbackServer::Request& request) {
            return request.target == "/facebook" ? LoopbackServer::Reply(R"({"_id": "p 1", )" + GRANTED + "}")
                                                 : details;
        };
        PlayerManager::instance->LoginToFacebook("42", "Asha & Co", "");
        Serve();
        EXPECT_EQ(PlayerManager::instance->SecondaryCurrency(), replaces ? 900 : 100) << details;
        EXPECT_EQ(LevelManager::instance->GetLastLevelNo(), replaces ? 2 : 1) << details;
    }
    EXPECT_TRUE(game.log.Contains("The server's reply cannot be read"));
    EXPECT_THAT(server.requests.at(0).body,
                testing::StartsWith("fbId=42&username=Asha%20%26%20Co&profileLink=&deviceId="));
    // The id "p 1" from the first reply comes back escaped as p%201 in the second request.
    EXPECT_EQ(server.requests.at(1).target + "?" + server.requests.at(1).body, "/details?userId=p%201");
}

TEST_F(ServerClient, PlaySendsNothingAndEachUpdateRaisesTheVersion) {
    server.answer = [](const auto&) { return LoopbackServer::Reply("{" + GRANTED + "}"); };
    PreparedPlayer{.level = 2, .knowsEverything = true}.EnterShift(game);
    Serve();
    EXPECT_TRUE(server.requests.empty());

    PlayerManager::instance->LevelUpdateAPI(4, 2, 0);
    Serve();
    PlayerManager::instance->BoostUpdateAPI("burnProof", 1);
    Serve();
    // Without a login the id is -1, and the version grows by 0.001 with each update.
    EXPECT_EQ(server.requests.at(0).body,
              "userId=-1&level=4&value=2&version=0.001&s=0&pc=50&scIndex=0&scValue=100&type=level");
    EXPECT_EQ(server.requests.at(1).body,
              "userId=-1&version=0.002&pc=50&scIndex=0&scValue=100&type=consumableData&burnProof=1");
}

}  // namespace
