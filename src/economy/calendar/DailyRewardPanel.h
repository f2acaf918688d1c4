#pragma once

#include <vector>

#include "economy/calendar/DailyRewardData.h"
#include "engine/core/Curve.h"
#include "framework/views/BaseView.h"
#include "framework/views/OneChoice.h"

class Image;
class PrizeItemCardPanel;
class RewardCardRevealAnimation;
class Text;

/// One day of the calendar.
struct Card {
    Ref<Text> dayNumberText;
    Ref<Image> currentItemImage;
    /// Shown once the day is claimed.
    Ref<Text> itemQuentity;
    Ref<Image> cardImage;
    Ref<RewardCardRevealAnimation> cardRevealAnimation;

    void Describe(Fields& fields);
};

/// The seven-day calendar. Today's prize is claimed once: plainly, or doubled for gems or a video.
class DailyRewardPanel final : public BaseView {
public:
    Ref<DailyRewardData> dailyRewardData;
    std::vector<Card> cards;
    Ref<PrizeItemCardPanel> prizeItemCardPanel;
    Sprite giftImage;
    Sprite claimedCard;
    Sprite todayCard;
    Sprite seventhDayGiftBox;

    Ref<Image> blackBGImage;
    Gradient bgAnimationColor;
    Ref<SceneObject> popUp;
    Curve animationCurve;
    /// Both are durations, in seconds.
    float animationSpeed = 1;
    float popUpShowDelay = 1;

    int gemsForRewards = 0;
    Ref<SceneObject> doubleRewardsButtonWithAd;
    Ref<SceneObject> doubleRewardsButtonWithGems;
    Ref<Text> gemsText;

    void LoadDailyRewards();

    void OnClaimClick();
    void OnDoubleClaimWithGems();
    void OnDoubleClaimWithAdClick();

    /// Today's card has turned over.
    void ShowReward();
    /// Credits the prize.
    void SetItemAnimation();

    void Describe(Fields& fields) override;

protected:
    void Validate() override;
    void OnEnable() override;

private:
    void SetCurrentCard();
    void SetButton();
    Routine ShowPopUp();
    void OnDoubleCoinsClaimed();
    void OnRewardClaimed();
    void HighlightCard();
    void RecordClaim();

    const DailyRewardsList& TodaysPrize() const { return dailyRewardData->dailyRewardsLists.at(currentDay); }
    int TodaysAmount() const { return TodaysPrize().quentity * rewardMultiplier; }

    int currentDay = 0;
    int rewardMultiplier = 1;
    OneChoice claim;
};
