/*
 * Puts a rewarded video behind a waiting overlay and passes its outcome on. A request shows the
 * overlay, waits, removes it and asks for the video; the reward then leaves as an event, while a
 * missing video brings up the message. Overlay and message are copies of templates under one
 * common parent.
 */
#include "framework/roots/InitalUI.h"

#include "engine/content/Fields.h"
#include "engine/scene/Templates.h"
#include "framework/events/EventManager.h"
#include "framework/helpers/WrenfoldHelper.h"
#include "framework/loading/Loading.h"
#include "services/ads/AdsControl.h"

REGISTER_COMPONENTS(InitalUI);

namespace {

// Each kind of reward has its own event, so listeners need not know which request led to it.
void RaiseReward(AdRewardType type) {
    switch (type) {
        case AdRewardType::DOUBLE_COINS: return EventManager::RaiseOnDoubleCoins();
        case AdRewardType::EXTRA_LIFE: return EventManager::RaiseOnExtraLife();
        case AdRewardType::DOUBLE_DAILY_REWORD: return EventManager::RaiseOnDobleDailyRewards();
        case AdRewardType::REFRESH_TASK: return EventManager::RaiseOnRefreshTask();
        case AdRewardType::FREE_GEMS: return EventManager::RaiseOnFreeGemsReward();
    }
}

}  // namespace

void InitalUI::Describe(Fields& fields) {
    REQUIRED_FIELDS(loadingView, internetFailPopUp, adsMessagePopUp, LoadingView, commonUIParent);
    FIELDS(adLoadingTime);
}

bool InitalUI::IsLoading() const { return loadingView->Object().IsActiveSelf(); }

void InitalUI::GenerateAdWithLoading(AdRewardType type) {
    // Only the newest request stands, so no overlay is left behind.
    StopAllRoutines();
    DestroyLoading();
    loading = ShowCopyOf(*LoadingView);
    StartRoutine(WrenfoldHelper::WaitForSomeTime(adLoadingTime, [this, type] { ShowRewardedVideo(type); }));
}

void InitalUI::ShowRewardedVideo(AdRewardType type) {
    DestroyLoading();
    AdsControl::instance->ShowAds([type] { RaiseReward(type); }, [this] { GenerateNoAdsAvailabePop(); });
}

void InitalUI::DestroyLoading() {
    if (loading) loading->DestroyNow();
}

void InitalUI::GenerateNoAdsAvailabePop() { ShowCopyOf(adsMessagePopUp->Object()); }

Ref<SceneObject> InitalUI::ShowCopyOf(const SceneObject& source) {
    const Ref<SceneObject> copy = Instantiate(&source, commonUIParent);
    copy->SetLocalPosition(Vec2(0));
    // The copy is switched on here, so its template may stay hidden.
    copy->SetActive(true);
    return copy;
}
