/*
 * Makes one row for each entry of the achievement table and chooses the scroll position whenever
 * the list is enabled. GenerateAchievementItems fills achievementItems in table order, and the
 * scrolling turns a row's index in that vector into a position, so rows and vector must keep the
 * same order. While the notification mark is on, the list glides to the achievement reached last;
 * otherwise it starts at the top.
 */
#include "economy/achievements/AchievementView.h"

#include <algorithm>

#include "economy/achievements/AchievementItem.h"
#include "economy/achievements/AchievementManager.h"
#include "economy/achievements/AchivementUIManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Math.h"
#include "engine/scene/Templates.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

REGISTER_COMPONENTS(AchievementView);

void AchievementView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(itemTemplate, content, scrollRect);
    FIELDS(value);
    OPERATION(OnCloseClick);
}

void AchievementView::OnEnable() {
    // The rows are laid out late in the frame, and the scroll needs their places now.
    if (const Ref<LayoutGroup> layout = content->GetComponent<LayoutGroup>()) layout->Arrange();
    const Ref<AchivementUIManager> ui = AchivementUIManager::instance;
    // With the mark on but nothing claimable, the call returns early and the scroll stays where it
    // was.
    if (ui && ui->achievementNotification->IsActiveSelf()) return RePositionScrollRectToNextClaimableAchievement();
    // A glide still under way would overwrite the position set next.
    scrolling.Stop();
    scrollRect->SetNormalizedPosition(0);
}

void AchievementView::GenerateAchievementItems() {
    AchievementManager& manager = *AchievementManager::Instance;
    for (const auto& [id, element] : manager.achievementData->achievementElements) {
        const Ref<AchievementItem> row = Instantiate(itemTemplate, content.Get());
        row->Object().name = "Achievement " + std::to_string(id);
        row->Initialize(id, element, manager.playerAchievementData.playerAchievements.Find(id));
        row->Object().SetActive(true);
        achievementItems.push_back(row);
    }
}

void AchievementView::RePositionScrollRectToNextClaimableAchievement() {
    const std::vector<short>& claimable = AchievementManager::Instance->playerAchievementData.claimableItems;
    if (claimable.empty()) return;
    const auto row = std::ranges::find(achievementItems, claimable.back(), [](const auto& item) { return item->id; });
    // Positions run from 0 for the first row to 1 for the last: with 11 rows, index 5 gives 5 / 10
    // = 0.5. A lone row gets 0, since count - 1 would be a zero divisor.
    const int count = static_cast<int>(achievementItems.size());
    if (row == achievementItems.end() || count == 0) return;
    // The first row is at the top, which the scroll view counts as 0.
    const float position = count == 1 ? 0.f : static_cast<float>(row - achievementItems.begin()) / (count - 1);
    scrolling.Stop();
    scrolling = StartRoutine(ScrollTo(position));
}

Routine AchievementView::ScrollTo(float position) {
    // Read once at the start, so the glide sets out from wherever the list stands.
    const float from = scrollRect->NormalizedPosition();
    co_await Progress(value, [this, from, position](float progress) {
        scrollRect->SetNormalizedPosition(LerpUnclamped(from, position, progress));
    });
}

void AchievementView::OnCloseClick() { ClosePopup(); }
