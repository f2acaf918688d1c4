/*
 * Shows the prize's picture and amount, then waits for a tap that has DailyRewardsManager pay the
 * prize and take the calendar down.
 */
#include "economy/calendar/PrizeItemCardPanel.h"

#include "economy/calendar/DailyRewardsManager.h"
#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/motion/AnimateScaleWithCurve.h"

REGISTER_COMPONENTS(PrizeItemCardPanel);

void PrizeItemCardPanel::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(itemImage, itemCount, card);
}

void PrizeItemCardPanel::OnEnable() { card->SetEnabled(true); }

void PrizeItemCardPanel::SetItemPrize(Sprite itemSprite, int item) {
    itemImage->sprite = itemSprite;
    itemCount->text = std::to_string(item);
}

Routine PrizeItemCardPanel::WaitForTap() {
    // Lets the current frame pass, so a press already made in it does not close the card.
    co_await NextFrame();
    co_await Until([] { return Input::PointerWentDown(); });
    DailyRewardsManager::instance->UnloadDailyRewardUI();
}
