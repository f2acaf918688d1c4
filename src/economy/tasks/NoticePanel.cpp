/*
 * Shows a gift handed over through SetRewardData and credits it to the player when a button is
 * pressed. SetRewardData must come first, as the panel starts out with 0 coins.
 */
#include "economy/tasks/NoticePanel.h"

#include "economy/tasks/DailyTaskManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"

REGISTER_COMPONENTS(NoticePanel);

void NoticePanel::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(rewardImage, quantityText);
    OPERATION(OnOkButtonClick);
    OPERATION(OnClocseClick);
}

void NoticePanel::SetRewardData(Sprite sprite, Items item, int rewardQuantity) {
    items = item;
    quantity = rewardQuantity;
    rewardImage->sprite = std::move(sprite);
    quantityText->text = "x" + std::to_string(quantity);
}

void NoticePanel::OnOkButtonClick() {
    DailyTaskManager::AddItemToDataManager(items, quantity);
    // The daily task panel tests whether this key exists, and ResetTask deletes it for the new
    // day.
    DataManager::SetIntPrefData(Constants::GIFT_TAKEN, 1);
    HideView();
}
