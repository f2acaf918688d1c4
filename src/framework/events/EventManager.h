#pragma once

#include <string>

#include "economy/Items.h"
#include "engine/scene/Signal.h"

/// Notifications between parts of the game that do not know each other. A component hears one by calling `Listen`
/// from its `OnEnable`.
namespace EventManager {

// Balances and rewards
inline Signal<int> onPrimaryCurrencyChanged;
inline Signal<int> onSecondaryCurrencyChanged;
inline Signal<int> onDazzlersChanged;
inline Signal<int> onRewardGems;
inline Signal<int> onRewardCoins;
inline Signal<Items, int> onRewardClaim;
inline Signal<> onItemUpgrade;
inline Signal<const std::string&> onIAPDone;

inline void RaiseOnPCChanged(int gems) { onPrimaryCurrencyChanged.Raise(gems); }
inline void RaiseOnSCChanged(int coins) { onSecondaryCurrencyChanged.Raise(coins); }
inline void RaiseOnDazzlersChanged(int modaks) { onDazzlersChanged.Raise(modaks); }
inline void RaiseOnRewardGems(int gems) { onRewardGems.Raise(gems); }
inline void RaiseOnRewardCoins(int coins) { onRewardCoins.Raise(coins); }
inline void RaiseOnRewardClaim(Items item, int quantity) { onRewardClaim.Raise(item, quantity); }
inline void RaiseOnItemUpgrade() { onItemUpgrade.Raise(); }
inline void RaiseOnIAPDone(const std::string& productId) { onIAPDone.Raise(productId); }

// Rewarded videos
inline Signal<> onDoubleCoins;
inline Signal<> onExtraLife;
inline Signal<> onDoubleDailyReword;
inline Signal<> onFreeGemsReward;

inline void RaiseOnDoubleCoins() { onDoubleCoins.Raise(); }
inline void RaiseOnExtraLife() { onExtraLife.Raise(); }
inline void RaiseOnDobleDailyRewards() { onDoubleDailyReword.Raise(); }
inline void RaiseOnFreeGemsReward() { onFreeGemsReward.Raise(); }

// Lives
inline Signal<int> onEnergyChange;
inline Signal<> onEnergyfull;
inline Signal<> onInfiniteLifeStart;
inline Signal<> onInfiniteLifeOver;

inline void RaiseOnEnergyAmountChange(int lives) { onEnergyChange.Raise(lives); }
inline void RaiseOnEnergyFull() { onEnergyfull.Raise(); }
inline void RaiseOnInfiniteLifeStart() { onInfiniteLifeStart.Raise(); }
inline void RaiseOnInfiniteLifeOver() { onInfiniteLifeOver.Raise(); }

// Lollipops
inline Signal<> onLolipopAmountChange;
inline Signal<> onLolipopStorageChange;
inline Signal<> onTimeTickComplete;
inline Signal<> onUILolipopClick;

inline void RaiseOnLilopopAmountChange() { onLolipopAmountChange.Raise(); }
inline void RaiseOnLolipopStorageChange() { onLolipopStorageChange.Raise(); }
inline void RaiseOnTimeTickCompelte() { onTimeTickComplete.Raise(); }
inline void RaiseOnUILolipopClcik() { onUILolipopClick.Raise(); }

// Daily and happiness tasks
inline Signal<> onDailyTaskFeedBack;
inline Signal<> onRefreshTask;
inline Signal<> onHappinessTaskCompelte;

inline void RaiseOnDailyTaskFeedBack() { onDailyTaskFeedBack.Raise(); }
inline void RaiseOnRefreshTask() { onRefreshTask.Raise(); }
inline void RaiseOnHappinessTaskComplte() { onHappinessTaskCompelte.Raise(); }

// The shift
inline Signal<> onPlayerTimeOut;
inline Signal<> onFoodToDustbin;

inline void RaiseOnPlayerTimeOut() { onPlayerTimeOut.Raise(); }
inline void RaiseOnFoodToDustbin() { onFoodToDustbin.Raise(); }

// Scenes and the map
inline Signal<> onLoadingFinished;
inline Signal<> onWorldButtonClick;
inline Signal<> onDownloadError;

inline void RaiseOnLoadingFinished() { onLoadingFinished.Raise(); }
inline void RaiseOnWorldButtonClick() { onWorldButtonClick.Raise(); }
inline void RaiseOnDownloadError() { onDownloadError.Raise(); }

}  // namespace EventManager
