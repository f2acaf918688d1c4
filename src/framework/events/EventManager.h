/*
 * Declares the game's signals, each with a function that raises it and passes its arguments on
 * unchanged. Being `inline`, each signal is one object shared by all source files that include
 * this header, so a listener in one hears what another raises. Many aliases name the same type, so
 * the compiler does not notice when one signal is used in place of another.
 */
#pragma once

#include <string>

#include "economy/Items.h"
#include "engine/scene/Signal.h"

/// Notifications between parts of the game that do not know each other. A component hears one by calling `Listen`
/// from its `OnEnable`.
namespace EventManager {

// Balances and rewards
using OnValueChanged = Signal<int>;
using OnRewardGems = Signal<int>;
using OnRewardCoins = Signal<int>;
using OnRewardClaim = Signal<Items, int>;
using OnItemUpgrade = Signal<>;
using OnIAPDone = Signal<const std::string&>;

// All three balance signals carry a single `int`, so a handler fits any of them and cannot tell
// from its argument which balance changed.
inline OnValueChanged onPrimaryCurrencyChanged;
inline OnValueChanged onSecondaryCurrencyChanged;
inline OnValueChanged onDazzlersChanged;
inline OnRewardGems onRewardGems;
inline OnRewardCoins onRewardCoins;
// Listeners receive the item first and then its quantity.
inline OnRewardClaim onRewardClaim;
inline OnItemUpgrade onItemUpgrade;
// Passes the text by reference; a listener that needs the id after the call has to keep its own
// copy.
inline OnIAPDone onIAPDone;

inline void RaiseOnPCChanged(int gems) { onPrimaryCurrencyChanged.Raise(gems); }
inline void RaiseOnSCChanged(int coins) { onSecondaryCurrencyChanged.Raise(coins); }
inline void RaiseOnDazzlersChanged(int modaks) { onDazzlersChanged.Raise(modaks); }
// Raises the reward signal alone; a balance change is announced by its own function.
inline void RaiseOnRewardGems(int gems) { onRewardGems.Raise(gems); }
inline void RaiseOnRewardCoins(int coins) { onRewardCoins.Raise(coins); }
inline void RaiseOnRewardClaim(Items item, int quantity) { onRewardClaim.Raise(item, quantity); }
inline void RaiseOnItemUpgrade() { onItemUpgrade.Raise(); }
inline void RaiseOnIAPDone(const std::string& productId) { onIAPDone.Raise(productId); }

// Rewarded videos
using OnRewardedAd = Signal<>;

// These four carry no data, so which signal is raised is the only sign of what the video was
// watched for.
inline OnRewardedAd onDoubleCoins;
inline OnRewardedAd onExtraLife;
inline OnRewardedAd onDoubleDailyReword;
inline OnRewardedAd onFreeGemsReward;

inline void RaiseOnDoubleCoins() { onDoubleCoins.Raise(); }
inline void RaiseOnExtraLife() { onExtraLife.Raise(); }
// The function is spelled differently from its signal, `onDoubleDailyReword`, so a search for one
// misses the other.
inline void RaiseOnDobleDailyRewards() { onDoubleDailyReword.Raise(); }
inline void RaiseOnFreeGemsReward() { onFreeGemsReward.Raise(); }

// Lives
using OnEnergyAmountChange = Signal<int>;
using OnEnergyFull = Signal<>;
using OnEnergyTypeChange = Signal<>;

inline OnEnergyAmountChange onEnergyChange;
inline OnEnergyFull onEnergyfull;
// The start and the end are separate signals without arguments; a component that follows both
// listens to each.
inline OnEnergyTypeChange onInfiniteLifeStart;
inline OnEnergyTypeChange onInfiniteLifeOver;

// Does not raise `onEnergyfull`, even when the amount is the highest; that takes a call of
// `RaiseOnEnergyFull`.
inline void RaiseOnEnergyAmountChange(int lives) { onEnergyChange.Raise(lives); }
inline void RaiseOnEnergyFull() { onEnergyfull.Raise(); }
inline void RaiseOnInfiniteLifeStart() { onInfiniteLifeStart.Raise(); }
inline void RaiseOnInfiniteLifeOver() { onInfiniteLifeOver.Raise(); }

// Lollipops
using OnLolipopAmountChange = Signal<>;
using OnLolipopStorageChange = Signal<>;
using OnTimeTickComplete = Signal<>;
using OnUILolipopClick = Signal<>;

// Unlike `onEnergyChange`, this carries no amount, so a listener must get the count elsewhere.
inline OnLolipopAmountChange onLolipopAmountChange;
inline OnLolipopStorageChange onLolipopStorageChange;
inline OnTimeTickComplete onTimeTickComplete;
inline OnUILolipopClick onUILolipopClick;

// Here, too, the names of function and signal differ in spelling, as they do for the time tick and
// the click below.
inline void RaiseOnLilopopAmountChange() { onLolipopAmountChange.Raise(); }
inline void RaiseOnLolipopStorageChange() { onLolipopStorageChange.Raise(); }
inline void RaiseOnTimeTickCompelte() { onTimeTickComplete.Raise(); }
inline void RaiseOnUILolipopClcik() { onUILolipopClick.Raise(); }

// Daily and happiness tasks
using OnDailyTaskFeedBack = Signal<>;
using OnRefreshTask = Signal<>;
using OnHappinessTaskComplte = Signal<>;

inline OnDailyTaskFeedBack onDailyTaskFeedBack;
inline OnRefreshTask onRefreshTask;
// The alias ends in "Complte" and the signal in "Compelte"; both spellings are needed to find all
// uses.
inline OnHappinessTaskComplte onHappinessTaskCompelte;

inline void RaiseOnDailyTaskFeedBack() { onDailyTaskFeedBack.Raise(); }
inline void RaiseOnRefreshTask() { onRefreshTask.Raise(); }
inline void RaiseOnHappinessTaskComplte() { onHappinessTaskCompelte.Raise(); }

// The shift
using OnPlayerTimeOut = Signal<>;
using OnFoodToDustbin = Signal<>;

inline OnPlayerTimeOut onPlayerTimeOut;
inline OnFoodToDustbin onFoodToDustbin;

inline void RaiseOnPlayerTimeOut() { onPlayerTimeOut.Raise(); }
inline void RaiseOnFoodToDustbin() { onFoodToDustbin.Raise(); }

// Scenes and the map
using OnLoadingFinished = Signal<>;
using OnWorldButtonClick = Signal<>;
using OnDownloadError = Signal<>;

inline OnLoadingFinished onLoadingFinished;
inline OnWorldButtonClick onWorldButtonClick;
// Says only that a download failed, not which one or why.
inline OnDownloadError onDownloadError;

inline void RaiseOnLoadingFinished() { onLoadingFinished.Raise(); }
inline void RaiseOnWorldButtonClick() { onWorldButtonClick.Raise(); }
inline void RaiseOnDownloadError() { onDownloadError.Raise(); }

}  // namespace EventManager
