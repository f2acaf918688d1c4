/*
 * Shows the drawn gift flying to a target and pays it at the end. SetRewardData must run before
 * the flight, since it picks the destination that Flights hands to the base class. Nothing is
 * credited or marked as taken until OnClose.
 */
#include "economy/tasks/screens/DailyTaskRewardAnimation.h"

#include "economy/tasks/DailyTaskManager.h"
#include "economy/tasks/screens/DailyTaskPanel.h"
#include "economy/tasks/screens/DailyTaskUIManger.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"

REGISTER_COMPONENTS(DailyTaskRewardAnimation);

namespace {

/// Coins and gems fly to their counters, and everything else to one place.
int TargetIndexOf(Items item) {
    if (item == Items::COINS) return 0;
    return item == Items::GEMS ? 1 : 2;
}

}  // namespace

void DailyTaskRewardAnimation::Describe(Fields& fields) {
    GiftReveal::Describe(fields);
    REQUIRED_FIELDS(item, itemTrail, rewardImage, quantityText);
}

void DailyTaskRewardAnimation::SetRewardData(Sprite sprite, Items rewardItem, int amount) {
    items = rewardItem;
    quantity = amount;
    rewardImage->sprite = sprite;
    // A TIMER amount reads as minutes, such as "30 min", and other gifts as a count, such as
    // "x30".
    quantityText->text = items == Items::TIMER ? std::to_string(quantity) + " min" : "x" + std::to_string(quantity);
    itemDestination = DailyTaskUIManger::instance->rewardTargetTransforms.at(TargetIndexOf(items));
}

void DailyTaskRewardAnimation::OnClose() {
    DailyTaskManager::AddItemToDataManager(items, quantity);
    DataManager::SetIntPrefData(Constants::GIFT_TAKEN, 1);
    // Comes after GIFT_TAKEN is set, so the bar shows the open box and a blocked button.
    DailyTaskUIManger::instance->dailyTaskPanel->SetBotomBar();
    // Comes last, as it destroys the object this component belongs to.
    Object().DestroyNow();
}
