#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/profile/PlayerData.h"

struct FullData;
struct LoginData;
struct PlainReply;

/// Owns the player's profile. Every setter stores the whole of it at once and checks nothing.
class PlayerManager final : public Component {
public:
    static inline Ref<PlayerManager> instance;

    std::string PLAYER_DATA_PREFS = "PLAYER_DATA_PREFS";
    std::string defaultDataJSON;
    PlayerData playerData;

    /// Gems.
    int PrimaryCurrency() const { return Owned().pc; }
    void SetPrimaryCurrency(int gems);
    /// Coins.
    int SecondaryCurrency() const { return Owned().sc.at(0); }
    void SetSecondaryCurrency(int coins);
    int Lolipop() const { return Owned().lolipop; }
    void SetLolipop(int count);
    /// Modaks.
    int Dazzlers() const { return Owned().dazzlers; }
    void SetDazzlers(int count);

    int LolipopStorage() const { return Owned().lolipopStorage; }
    int Extra30Seconds() const { return Owned().extra30Secs; }
    int Extra3Cust() const { return Owned().extra3Cust; }
    int SecondChance() const { return Owned().secondChance; }
    int PriceDoubler() const { return Owned().priceDoubler; }
    int BurnProof() const { return Owned().burnProof; }
    int InstantCook() const { return Owned().instantCook; }
    void SetLolipopStorage(int capacity) { Store(Owned().lolipopStorage, capacity); }
    void SetExtra30Seconds(int count) { Store(Owned().extra30Secs, count); }
    void SetExtra3Cust(int count) { Store(Owned().extra3Cust, count); }
    void SetSecondChance(int count) { Store(Owned().secondChance, count); }
    void SetPriceDoubler(int count) { Store(Owned().priceDoubler, count); }
    void SetBurnProof(int count) { Store(Owned().burnProof, count); }
    void SetInstantCook(int count) { Store(Owned().instantCook, count); }

    /// The game server's view of the player, stored beside the profile. The name shares the id's key.
    std::string PlayerID() const;
    void SetPlayerID(const std::string& id);
    std::string UserName() const { return PlayerID(); }
    void SetUserName(const std::string& name) { SetPlayerID(name); }
    float Version() const;
    void SetVersion(float version);

    /// Never fails: a damaged profile is put aside, and the game goes on from the best there is.
    void LoadPlayerData();
    void SavePlayerData();
    void HandleRegionData();

    /// Neither of these two saves. An item not seen before is entered at level 0.
    int GetUpgradeIndex(const std::string& itemId) { return playerData.upgradesData[itemId]; }
    void SetItemUpgradeIndex(const std::string& itemId, int level) { playerData.upgradesData[itemId] = level; }

    /// Records that a level of the current region has `subLevelIndex` shifts won.
    void OnLevelOver(int levelIndex, int subLevelIndex, int score);

    /// Neither opened regions nor achievements are recorded through the profile's owner.
    void OnRegionOpened(int /*index*/) {}
    void OnAchievementCompleted(const std::string& /*id*/, int /*progressIndex*/) {}
    void OnAchievementClaimed(const std::string& /*id*/, int /*claimIndex*/) {}

    /// A total for this run only.
    void SetSpendCoins(int amount) { spendCoins += amount; }
    int GetSpendCoinAmount() const { return spendCoins; }
    void PrintData() const;

    /// The developer's controls; each ignores a text that is not a number it can use. `SetLevelNo` starts a new
    /// player who has won every level before that one, counted through all regions.
    void SetLevelNo(const std::string& text);
    void SetCoins(const std::string& text);
    void SetGems(const std::string& text);

    /// The game server's client, which nothing in the game starts. A login goes on to fetch the server's profile.
    void OnFirstTimeLogin();
    void LoginToFacebook(const std::string& fbID, const std::string& userName, const std::string& profileLink);
    void GetUserDetails();
    void BoostUpdateAPI(const std::string& boost, int value);
    void LevelUpdateAPI(int levelID, int subLevelIndex, int score);
    void UpgradeItemAPI(const std::string& itemId, int upgradeIndex);
    /// Told of the boosters spent at every level start. It sends nothing.
    void BoostUpdateAPI(const std::vector<std::string>& /*boosters*/, const std::vector<int>& /*counts*/) {}

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }
    void Validate() override;

private:
    ConsumableData& Owned() { return playerData.consumableData.value(); }
    const ConsumableData& Owned() const { return playerData.consumableData.value(); }
    void Store(int& count, int value);
    /// Tells whether the stored profile was sound, or absent.
    bool ReadStoredProfile();
    /// Tells whether anything lay outside the tables or outside its range.
    bool BringInside();
    void SetLevelProgress(int levelsWon);
    void OnLoginSuccess(const LoginData& reply);
    void OnLoginFBSuccess(const LoginData& reply) { OnLoginSuccess(reply); }
    void OnDetailsRecieved(const FullData& reply);
    static void OnBoostUpdateSuccess(const PlainReply& reply);
    static void OnLevelUpdateSuccess(const PlainReply& reply);
    static void OnUpgradeSuccess(const PlainReply& reply);

    int spendCoins = 0;
};
