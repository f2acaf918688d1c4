// The side of PlayerManager that talks to the game server.

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/profile/PlayerManager.h"
#include "framework/server/APIHandler.h"
#include "framework/server/ServerReplies.h"
#include "framework/settings/DataManager.h"
#include "levels/LevelManager.h"

namespace {

constexpr char DEVICE_ID[] = "DEVICE_ID";
// An update raises the data version by this much, so 1.5 is followed by about 1.501.
constexpr float VERSION_STEP = 0.001f;

/// Drawn when it is first asked for: a desktop has no identifier that a game should read.
std::string DeviceId() {
    // The id is 32 random characters and is stored at once, so both logins send the same one for
    // as long as the key stays in the settings.
    if (!DataManager::HasKey(DEVICE_ID)) {
        std::string id;
        while (id.size() < 32) id += "0123456789abcdef"[Random::Shared().Range(0, 16)];
        DataManager::SetStringPrefData(DEVICE_ID, id);
    }
    return DataManager::GetStringPrefData(DEVICE_ID);
}

// The reply type is named at the call because it cannot be deduced from a lambda, and it picks the
// record that the body is parsed into. `onReply` is not called when the request fails or its body
// cannot be read, so no later step may count on it.
template <class Reply>
void Post(PlayerManager& player, const std::string& endpoint, Form form, std::function<void(const Reply&)> onReply) {
    player.StartRoutine(
        APIHandler::PerformAPIPostCall<Reply>(APIHandler::Address(endpoint), std::move(form), std::move(onReply)));
}

/// Raises the data version, and answers with the new one.
std::string NextVersion(PlayerManager& player) {
    // To be called once an update: the raised version is kept before the request goes out,
    // whatever becomes of the request.
    player.SetVersion(player.Version() + VERSION_STEP);
    return ToJson(player.Version());
}

/// An update's form: the player, its own fields, then the balances and its type.
Form UpdateForm(const PlayerManager& player, const std::string& type, Form form) {
    // The player goes in front and the rest behind, so a form holding just `version` becomes
    // userId, version, pc, scIndex, scValue, type. `LevelManager::instance` must be set by then,
    // as the region comes from it.
    form.insert(form.begin(), {"userId", player.PlayerID()});
    form.emplace_back("pc", ToJson(player.PrimaryCurrency()));
    form.emplace_back("scIndex", ToJson(LevelManager::instance->GetCurrentRegionIndex()));
    form.emplace_back("scValue", ToJson(player.SecondaryCurrency()));
    form.emplace_back("type", type);
    return form;
}

void PrintStatus(const PlainReply& reply) { Log::Info("{}", reply.response.status); }

}  // namespace

void PlayerManager::OnFirstTimeLogin() {
    const Form form{{"deviceId", DeviceId()}, {"consumableData", ToJson(Owned())}};
    Post<GuestLoginData>(*this, "/guest", form, [this](const LoginData& reply) { OnLoginSuccess(reply); });
}

// Sends the same device id as the guest login, next to the Facebook fields.
void PlayerManager::LoginToFacebook(const std::string& fbID, const std::string& userName,
                                    const std::string& profileLink) {
    const Form form{{"fbId", fbID}, {"username", userName}, {"profileLink", profileLink}, {"deviceId", DeviceId()}};
    Post<FBLoginData>(*this, "/facebook", form, [this](const LoginData& reply) { OnLoginFBSuccess(reply); });
}

void PlayerManager::OnLoginSuccess(const LoginData& reply) {
    if (reply.response.status) {
        // Both are set before `GetUserDetails`, which sends the id that the player holds at that
        // moment.
        SetPlayerID(reply._id);
        SetVersion(reply.version);
    }
    GetUserDetails();
}

void PlayerManager::GetUserDetails() {
    const Form form{{"userId", PlayerID()}};
    Post<FullData>(*this, "/details", form, [this](const FullData& reply) { OnDetailsRecieved(reply); });
}

void PlayerManager::OnDetailsRecieved(const FullData& reply) {
    // Checked before anything is assigned, so a refused or partial reply leaves the local profile
    // as it was. It also makes the dereferences of `upgrades` and `levels` below valid.
    if (!reply.response.status || !reply.IsComplete()) {
        const std::string& why = reply.response.message;
        return Log::Warning("The server sent no profile{}{}", why.empty() ? "" : ": ", why);
    }
    SetVersion(reply.version);
    playerData.upgradesData = *reply.upgrades;
    playerData.consumableData = reply.consumableData;
    playerData.levelData = *reply.levels;
    SavePlayerData();
    // Reading it back brings it inside the tables, like any stored profile.
    LoadPlayerData();
}

// `boost` is itself the name of the last field: "muffins" with 3 ends the form with muffins = 3,
// after the type.
void PlayerManager::BoostUpdateAPI(const std::string& boost, int value) {
    Form form = UpdateForm(*this, "consumableData", {{"version", NextVersion(*this)}});
    form.emplace_back(boost, ToJson(value));
    Post<BoostResponse>(*this, "/update", form, OnBoostUpdateSuccess);
}

void PlayerManager::LevelUpdateAPI(int levelID, int subLevelIndex, int score) {
    Log::Info("LEVEL API CALLED{} - {}", levelID, subLevelIndex);
    const std::string version = NextVersion(*this);
    // Level 2, sublevel 5 and a score of 300 go out as level = 2, value = 5 and s = 300, between
    // the player's id and the balances.
    const Form own{
        {"level", ToJson(levelID)}, {"value", ToJson(subLevelIndex)}, {"version", version}, {"s", ToJson(score)}};
    Post<LevelResponse>(*this, "/update", UpdateForm(*this, "level", own), OnLevelUpdateSuccess);
}

void PlayerManager::UpgradeItemAPI(const std::string& itemId, int upgradeIndex) {
    Log::Info("UPGRADE API CALLED{} - {}", itemId, upgradeIndex);
    const Form own{{"item", itemId}, {"value", ToJson(upgradeIndex)}, {"version", NextVersion(*this)}};
    Post<UpgradeResponse>(*this, "/update", UpdateForm(*this, "upgrades", own), OnUpgradeSuccess);
}

// These three take the base record, so one signature serves the three reply types. They log the
// status and change nothing, so a refused update does not take back the version raised for it.
void PlayerManager::OnBoostUpdateSuccess(const PlainReply& reply) { PrintStatus(reply); }
void PlayerManager::OnLevelUpdateSuccess(const PlainReply& reply) { PrintStatus(reply); }
void PlayerManager::OnUpgradeSuccess(const PlainReply& reply) { PrintStatus(reply); }
