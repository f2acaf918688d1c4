/*
 * Gives one shared spelling to the setting keys, booster names and offer prices, so that the code
 * that writes a value and the code that reads it meet at the same entry. The identifiers can be
 * renamed freely, but a changed text makes the value stored under the old one read as absent. A
 * new key must also differ from those defined beside their users, such as "FIRST_TIME",
 * "DEVICE_ID" and "IsMusicOn", and from a key here followed by "_DAMAGED", where `DataManager`
 * puts damaged values aside.
 */
#pragma once

#include <array>

/// The keys of the stored settings and a few shared values. Saved games depend on every key's exact text.
namespace Constants {

// Nothing reads these; they are kept so that the table is whole.
inline constexpr std::array<float, 3> zeroVector{0, 0, 0};
inline constexpr std::array<float, 3> oneVector{1, 1, 1};
// The texts are char arrays: they turn into a `std::string` when passed to `DataManager`, but `==`
// between two of them compares addresses, and `+` needs a `std::string` on one side.
inline constexpr char restaurant[] = "Restaurant";
inline constexpr char USER_NAME[] = "USER_NAME";
inline constexpr char CURRENT_REGION[] = "CurrentRegion";

// Gem prices of the offers at the end of a shift.
inline constexpr int OneExtraCustBoosterPriceInGems = 50;
// The three prices are equal but independent, so one offer can change without the others.
inline constexpr int OneExtra30SecBoosterPriceInGems = 50;
inline constexpr int OneSecondChanceBoosterPriceInGems = 50;

// The player.
inline constexpr char PLAYER_ID[] = "PLAYERID";
inline constexpr char DATA_VERSION[] = "DATA_VERSION";
inline constexpr char RATEUS_CLICKED[] = "RateUsClicked";
inline constexpr char ACHIEVEMENT_DATA[] = "achievements";

// Downloaded restaurants. ASSET_BUNDLE and SOUND_PACKAGE are prefixes, followed by the restaurant's id: the version in
// place, and what the files of the last package that was found sound come to.
inline constexpr char ASSET_BUNDLE[] = "ASSETBUNDLE";
// For a restaurant with the id 3 the two keys are "ASSETBUNDLE3" and "SOUNDPACKAGE3". The prefixes
// must stay different, or the version and the record of the files would overwrite each other.
inline constexpr char SOUND_PACKAGE[] = "SOUNDPACKAGE";
inline constexpr char AWS_DATA[] = "awsData";

// Booster names.
inline constexpr char MUFFINS[] = "muffins";
// These names are case-sensitive, and their texts do not follow from the identifiers:
// `PRICE_DOUBLER` is "priceDoubler", while `EXTRA30Seconds` is "extra30Secs".
inline constexpr char DAZZLERS[] = "dazzlers";
inline constexpr char EXTRA30Seconds[] = "extra30Secs";
inline constexpr char EXTRA3CUST[] = "extra3Cust";
inline constexpr char SECOND_CHANCE[] = "secondChance";
inline constexpr char PRICE_DOUBLER[] = "priceDoubler";
inline constexpr char BURN_PROOF[] = "burnProof";
inline constexpr char INSTANT_COOK[] = "instantCook";

// Lives.
inline constexpr char ENERGY_AMOUNT[] = "EnergyAmount";
// A key must be written and read as the same kind, number or text, since `DataManager` reads a
// value of the other kind as absent.
inline constexpr char LAST_ENERGY_ADDED_TIME[] = "LastEnergyAddedTime";
inline constexpr char LAST_TIME_CLOSED[] = "lastTimeClosed";
inline constexpr char INFINITE_ENERGY_START_TIME[] = "InfiniteEnergyStartTime";
// A whole key, although the next two begin with the same text; the three are separate entries.
inline constexpr char INFINITE_LIFE[] = "InfiniteLife";
inline constexpr char INFINITE_LIFE_MIN[] = "InfiniteLifeMin";
inline constexpr char INFINITE_LIFE_SEC[] = "InfiniteLifeSec";

// Lollipops.
inline constexpr char LAST_LOLIPOP_COLLECT_TIME[] = "LastLolipopCollectTime";
inline constexpr char CURRENT_STORAGE_INDEX[] = "CurrentStorageIndex";
inline constexpr char CURRENT_STORAGE_AMOUNT[] = "CurrentStorageAmount";
inline constexpr char UPGRADE_COST_INDEX[] = "UpgradeCostIndex";
inline constexpr char CURRENT_LOLIPOP_AMOUNT[] = "CurrentLolipopAmount";

// Happiness tasks.
inline constexpr char COMPLETED_TASK_INDEX[] = "CompletedTaskIndex";
// Separate from `DAILY_TASK_LAST_COMPLETED_DAY` below, so the two kinds of task keep their days
// apart.
inline constexpr char DAILY_HAPPINESS_LAST_COMPLETED_DAY[] = "DailyHappinessLastCompletedDay";
inline constexpr char SELECTED_LIST[] = "SelectedList";

// Daily tasks.
inline constexpr char STORE_KEY_AND_SELECTED_INDEX[] = "StoreAndSeletedIndex";
inline constexpr char PLAYER_DAILY_TASK_DATA[] = "PlayerDailyTaskData";
inline constexpr char GIFT_TAKEN[] = "GiftTaken";
inline constexpr char DAILY_TASK_LAST_COMPLETED_DAY[] = "DailyTaskLastCompletedDay";

// Tutorials: one is done once its key is present.
inline constexpr char TUTORIAL_ZERO[] = "FirstTime";
inline constexpr char PLAIN_PURI_TOTORIAL[] = "PlainPuriTutorial";
// Since presence alone counts, storing 0 under such a key still marks the tutorial as done;
// `DeleteKey` is what makes it pending again.
inline constexpr char FRY_TWO_PURI_TUTORIAL[] = "FryTwoPuriTutorial";
inline constexpr char UPGRADE_PLAIN_PURI_TUTORIAL[] = "UpgradePlainPuriTutorial";
inline constexpr char SPICY_WATER_PURI_TUTORIAL[] = "SpicyWaterPuriTutorial";
inline constexpr char ONION_RECIPE_TUTORIAL[] = "OnionRecipeTutorial";
// The spelling inside the quotes is part of the key and must stay, here as in
// "StoreAndSeletedIndex" and "KeyExplainationTutorial".
inline constexpr char UPGRADE_PURI_PLATE_TUTORIAL[] = "UpgradePlateToturial";
inline constexpr char DAHI_PURI_TUTORIAL[] = "DahipuriTutorial";
inline constexpr char DISH_TUTORIAL[] = "DishTutorial";
inline constexpr char UPGRADE_FRYER_TUTORIAL[] = "UpgradeFryerTutorial";
inline constexpr char LIKE_TUTORIAL[] = "LikeTutorial";
inline constexpr char DADAM_RECIPE_TUTORIAL[] = "DadamRecipeTutorial";
inline constexpr char UPGRADE_COLA_GLASS_TUTORIAL[] = "UpgradeColaGlassTutorial";
inline constexpr char COMBO_TUTORIAL[] = "ComboTutorial";
inline constexpr char VADAPAV_TUTORIAL[] = "VadaPavTutorial";
inline constexpr char AD_TUTORIAL[] = "AdPushTutorial";
inline constexpr char AD_WATCH_TUTORIAL[] = "AdWatchTutorial";
inline constexpr char KEY_TUTORIAL[] = "KeyExplainationTutorial";
inline constexpr char THEPLA_KHAMAN_TUTORIAL[] = "TheplaKhamanTutorial";
inline constexpr char LOLIPOP_TUTORIAL[] = "LolipopTutorial";
inline constexpr char MODAK_TUTORIAL[] = "ModakTutorial";
// These three differ from the booster names above: "BoosterBurnProof" here and "burnProof" there
// are two different texts, and one cannot stand in for the other.
inline constexpr char DOUBLE_COIN_BOOSTER[] = "BoosterDoubleCoins";
inline constexpr char BURN_PROOF_BOOSTER[] = "BoosterBurnProof";
inline constexpr char INSTANT_COOK_BOOSTER[] = "BoosterInstantCook";
inline constexpr char TUTORIAL_ELEVEN[] = "TutorialEleven";
inline constexpr char TUTORIAL_EIGHT[] = "TutorialEight";
inline constexpr char TUTORIAL_TEN[] = "TutorialTen";
// Not the same entry as `LOLIPOP_TUTORIAL`; finishing one leaves the other pending.
inline constexpr char UI_LOLIPOP_TUTORIAL[] = "UILolipopTutorial";
inline constexpr char MILK_SHAKE_TUTORIAL[] = "MilkShakeTutorial";
inline constexpr char CANDY_TUTORIAL[] = "CandyTutorial";
inline constexpr char BIRIYANI_TUTORIAL[] = "BiryaniTutorial";
inline constexpr char HAPPINESS_TUTORIAL[] = "HappinessTutorial";
inline constexpr char IDLI_TUTORIAL[] = "IdliTutorial";
// Identifier and text differ here, so a search of stored settings has to go by the text.
inline constexpr char MASALA_ALOO_TUTORIAL[] = "MaisurMasalaTutorial";
inline constexpr char FISH_TUTORIAL[] = "FishTutorial";
inline constexpr char PAVBHAJI_TUTORIAL[] = "PavBhajiTutorial";
inline constexpr char BURGER_TUTORIAL[] = "BurgerTutorial";

}  // namespace Constants
