/*
 * Shows one achievement from a copy of its table entry and a pointer to the player's record.
 * `Initialize` supplies both, and the row is then redrawn whenever it is enabled or its reward is
 * claimed. Whether a claim is possible is asked of the manager, not worked out here.
 */
#include "economy/achievements/AchievementItem.h"

#include <algorithm>

#include "economy/achievements/AchievementManager.h"
#include "economy/achievements/AchievementView.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENTS(AchievementItem);

void AchievementItem::Describe(Fields& fields) {
    FIELDS(id);
    REQUIRED_FIELDS(titleText, descriptionText, trophyImage, trophySprites, starImage, progressImage, progressText,
                    rewardValue, rewardObject, rewardIcon, rewardSprites, claimButton, progressBar);
    OPERATION(OnClaimClicked);
}

void AchievementItem::Validate() {
    // No tiers claimed has a trophy of its own, so three stars need four sprites.
    if (trophySprites.size() != starImage.size() + 1) throw ContentError("needs one trophy sprite more than stars");
    if (rewardSprites.size() != 2) throw ContentError("needs a reward sprite for gems and one for coins");
}

void AchievementItem::Initialize(short elementId, const AchievementElement& element, PlayerAchievement* player) {
    id = elementId;
    achievementData = element;
    playerAchievement = player;
    claimButton->SetActive(false);
    SetValues();
}

void AchievementItem::OnEnable() {
    // The row can be enabled before `Initialize` has given it a record, and `SetValues` would then
    // read through a null pointer.
    if (!playerAchievement) return;
    SetValues();
    CheckForClaim();
}

void AchievementItem::SetValues() {
    const AchievementElement& element = achievementData;
    const int tiers = element.TierCount();
    // The number of tiers claimed is also the index of the next tier. With targets 10, 50 and 100,
    // one claimed and progress 20, the row shows "20/50" and a bar filled to 0.4.
    const int claimed = std::clamp<int>(playerAchievement->claimedRewards, 0, tiers);
    const int progress = playerAchievement->progress;
    titleText->text = element.name;
    rewardIcon->sprite = rewardSprites.at(element.rewardType == RewardType::COINS ? 1 : 0);
    if (claimed < tiers) {
        const int target = element.target.at(claimed);
        descriptionText->text = element.description.at(claimed);
        progressText->text = std::to_string(progress) + "/" + std::to_string(target);
        rewardValue->text = "x " + std::to_string(element.reward.at(claimed));
        // The bar stops at full though the text may read "60/50". A target of 0 or less counts as
        // reached, which also avoids dividing by zero.
        progressImage->fillAmount = target <= 0 ? 1 : std::clamp(static_cast<float>(progress) / target, 0.f, 1.f);
        rewardObject->SetActive(true);
    } else {
        // With all tiers claimed there is no next one to index, so the last stays on show as
        // complete, without a reward.
        const int last = element.target.back();
        descriptionText->text = element.description.back();
        progressText->text = std::to_string(last) + "/" + std::to_string(last);
        rewardValue->text = "";
        progressImage->fillAmount = 1;
        claimButton->SetActive(false);
        rewardObject->SetActive(false);
    }
    // An achievement with more tiers than there are stars stays at the last trophy. With two
    // claimed, sprite 2 is shown and stars 0 and 1 are on.
    const int shown = std::min<int>(claimed, static_cast<int>(trophySprites.size()) - 1);
    trophyImage->sprite = trophySprites.at(shown);
    for (int star = 0; star < std::ssize(starImage); ++star) starImage[star]->SetActive(star < claimed);
}

void AchievementItem::CheckForClaim() {
    const bool isClaimable = AchievementManager::Instance->IsClaimable(id);
    // The button and the progress bar take turns: exactly one of them is switched on.
    claimButton->SetActive(isClaimable);
    progressBar->SetActive(!isClaimable);
}

void AchievementItem::OnClaimClicked() {
    AchievementManager::Instance->ClaimAchievement(id);
    // The claim has raised the count in the record this row points to, so the next tier is drawn.
    // The button stays if that tier is reached already.
    SetValues();
    CheckForClaim();
    if (const Ref<AchievementView> view = Object().GetComponentInParent<AchievementView>()) {
        view->RePositionScrollRectToNextClaimableAchievement();
    }
}
