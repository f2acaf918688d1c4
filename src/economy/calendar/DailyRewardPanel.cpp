/*
 * Runs the calendar from its opening to the claim of today's prize. LoadDailyRewards must set
 * currentDay and the cards before anything is claimed. A plain or doubled claim passes through the
 * same OneChoice and starts the card's reveal, which calls ShowReward when it ends; a tap on the
 * prize card then has DailyRewardsManager pay the prize and destroy the panel. RecordClaim stores
 * the date, the owed prize and the next day together.
 */
#include "economy/calendar/DailyRewardPanel.h"

#include "economy/calendar/DailyRewardsManager.h"
#include "economy/calendar/PrizeItemCardPanel.h"
#include "economy/calendar/RewardCardRevealAnimation.h"
#include "economy/currency/Gems.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/profile/PlayerManager.h"
#include "framework/roots/InitalUI.h"
#include "framework/scenes/UIManager.h"
#include "framework/settings/DataManager.h"
#include "services/ads/AdsControl.h"

REGISTER_COMPONENTS(DailyRewardPanel);

void Card::Describe(Fields& fields) {
    REQUIRED_FIELDS(dayNumberText, currentItemImage, itemQuentity, cardImage, cardRevealAnimation);
}

void DailyRewardPanel::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(dailyRewardData, cards, prizeItemCardPanel, giftImage, claimedCard, todayCard, seventhDayGiftBox);
    REQUIRED_FIELDS(blackBGImage, popUp);
    FIELDS(bgAnimationColor, animationCurve, animationSpeed, popUpShowDelay);
    REQUIRED_FIELDS(gemsForRewards, doubleRewardsButtonWithAd, doubleRewardsButtonWithGems, gemsText);
    OPERATION(OnClaimClick);
    OPERATION(OnDoubleClaimWithGems);
    OPERATION(OnDoubleClaimWithAdClick);
}

void DailyRewardPanel::Validate() {
    if (cards.size() != DailyRewardData::DAYS) throw ContentError("needs a card for each of the seven days");
}

void DailyRewardPanel::OnEnable() {
    SetButton();
    StartRoutine(ShowPopUp());
    // The video button merely asks for an ad; the doubling itself happens when this event arrives.
    Listen(EventManager::onDoubleDailyReword, [this] { OnDoubleCoinsClaimed(); });
}

void DailyRewardPanel::LoadDailyRewards() {
    currentDay = DataManager::GetIntPrefData(DailyRewardsManager::CURRENTDAY);
    for (int day = 0; day < DailyRewardData::DAYS; ++day) {
        const DailyRewardsList& prize = dailyRewardData->dailyRewardsLists[day];
        // With currentDay at 2, cards 0 and 1 show their prize and amount, while cards 2 to 6 show
        // the gift and hide the amount.
        const bool isClaimed = day < currentDay;
        Card& card = cards[day];
        card.cardImage->sprite = claimedCard;
        card.currentItemImage->sprite = isClaimed ? prize.prizeSprite : giftImage;
        card.itemQuentity->text = std::to_string(prize.quentity);
        card.itemQuentity->Object().SetActive(isClaimed);
    }
    SetCurrentCard();
    // Comes after SetCurrentCard, which would otherwise leave the ordinary gift on the seventh
    // card when that is today's.
    cards.back().currentItemImage->sprite = seventhDayGiftBox;
}

void DailyRewardPanel::SetCurrentCard() {
    Card& today = cards.at(currentDay);
    today.cardImage->sprite = todayCard;
    today.currentItemImage->sprite = giftImage;
    today.cardRevealAnimation->Beckon();
}

void DailyRewardPanel::SetButton() {
    const bool hasVideo = AdsControl::instance->CheckIsReadlyAds();
    // The video has precedence: the gems button is considered just when no video is ready.
    doubleRewardsButtonWithAd->SetActive(hasVideo);
    doubleRewardsButtonWithGems->SetActive(!hasVideo && PlayerManager::instance->PrimaryCurrency() > gemsForRewards);
    gemsText->text = std::to_string(gemsForRewards);
}

Routine DailyRewardPanel::ShowPopUp() {
    // The first pose is set before the delay, so the popup is not seen at full size while it waits
    // to grow.
    blackBGImage->color = bgAnimationColor.Evaluate(0);
    popUp->SetLocalScale(0);
    co_await Seconds(popUpShowDelay);
    const auto grow = [this](float t) {
        blackBGImage->color = bgAnimationColor.Evaluate(t);
        popUp->SetLocalScale(animationCurve.Evaluate(t));
    };
    co_await Progress(animationSpeed, grow, Clock::REAL);
}

void DailyRewardPanel::OnClaimClick() {
    if (!claim.Make(*this)) return;
    AdsControl::instance->ShowAdsInter();
    OnRewardClaimed();
}

void DailyRewardPanel::OnDoubleClaimWithGems() {
    // The claim is tested before Spend, so no gems are taken once a claim has been made.
    // OnDoubleCoinsClaimed then makes the claim itself.
    if (!claim.IsMade() && Gems::Spend(gemsForRewards)) OnDoubleCoinsClaimed();
}

void DailyRewardPanel::OnDoubleClaimWithAdClick() {
    if (!claim.IsMade()) UIManager::instance->initialUI->GenerateAdWithLoading(AdRewardType::DOUBLE_DAILY_REWORD);
}

void DailyRewardPanel::OnDoubleCoinsClaimed() {
    if (!claim.Make(*this)) return;
    // Must be set before RecordClaim, because TodaysAmount reads it: a prize of 50 is then owed as
    // 100.
    rewardMultiplier = 2;
    // It has been paid for, so it is the player's even if the game ends before the card has turned.
    RecordClaim();
    OnRewardClaimed();
}

void DailyRewardPanel::OnRewardClaimed() {
    Card& today = cards.at(currentDay);
    today.itemQuentity->text = std::to_string(TodaysAmount());
    today.itemQuentity->Object().SetActive(true);
    today.cardRevealAnimation->SetEnabled(true);
}

void DailyRewardPanel::ShowReward() {
    HighlightCard();
    // A doubled claim was recorded when it was made, so recording it here would owe the prize a
    // second time.
    if (rewardMultiplier == 1) RecordClaim();
}

void DailyRewardPanel::HighlightCard() {
    prizeItemCardPanel->ShowView();
    prizeItemCardPanel->SetItemPrize(TodaysPrize().prizeSprite, TodaysAmount());
    prizeItemCardPanel->WaitForTapAction();
}

void DailyRewardPanel::RecordClaim() {
    DailyRewardsManager::SaveConsumedDate();
    DailyRewardsManager::OwePrize(TodaysPrize().prizeName, TodaysAmount());
    // Claiming the seventh card, index 6, stores 7, which ContinueStreak turns back into 0.
    DataManager::SetIntPrefData(DailyRewardsManager::CURRENTDAY, currentDay + 1);
}

void DailyRewardPanel::SetItemAnimation() { DailyRewardsManager::PayOwedPrize(); }
