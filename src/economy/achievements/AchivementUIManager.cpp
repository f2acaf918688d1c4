/*
 * Shortly after it is enabled, asks AchievementManager whether there are newly claimable
 * achievements, and if so shows a banner with a name one second later. The banner ends by its
 * timer or by a tap, and both ways go through PutBannerAway, which switches on the mark that
 * AchievementView checks when it opens.
 */
#include "economy/achievements/AchivementUIManager.h"

#include "economy/achievements/AchievementManager.h"
#include "economy/achievements/AchievementView.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENTS(AchivementUIManager);

void AchivementUIManager::Describe(Fields& fields) {
    REQUIRED_FIELDS(achievementBanner, achievementBannerText, achievementNotification, achievementView);
    OPERATION(OnAchievementClicked);
    OPERATION(OnAchievementBannerClicked);
}

void AchivementUIManager::OnEnable() {
    After(FIRST_LOOK_SECONDS, [this] { TellOfNewAchievements(); });
}

void AchivementUIManager::Start() {
    After(LIST_DELAY_SECONDS, [this] { achievementView->GenerateAchievementItems(); });
}

void AchivementUIManager::TellOfNewAchievements() {
    AchievementManager& manager = *AchievementManager::Instance;
    if (!manager.HasAnyClaimableAchievements(true)) return;
    // Done before the banner is up, so that another OnEnable in the meantime does not announce the
    // same achievements again.
    manager.ResetNewClaimableAchievementsToSeen();
    After(BANNER_DELAY_SECONDS, [this] { DisplayAchievementBanner(); });
}

void AchivementUIManager::DisplayAchievementBanner() {
    const std::optional<std::string> name = AchievementManager::Instance->GetNameToBeShownOnAchievementBanner();
    if (!name) return;
    achievementBannerText->text = *name;
    achievementBanner->SetActive(true);
    // The timer of an earlier banner would otherwise put this one away too soon.
    bannerRoutine.Stop();
    bannerRoutine = After(BANNER_SECONDS, [this] { PutBannerAway(); });
}

void AchivementUIManager::OnAchievementBannerClicked() {
    bannerRoutine.Stop();
    PutBannerAway();
}

void AchivementUIManager::PutBannerAway() {
    achievementBanner->SetActive(false);
    achievementNotification->SetActive(true);
}

void AchivementUIManager::OnAchievementClicked() { achievementView->ShowView(); }
