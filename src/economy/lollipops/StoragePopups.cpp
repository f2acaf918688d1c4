/*
 * Fills the popup that offers a partial collect, and describes the panel shown when nothing fits.
 * The first reads its numbers from LolipopManager when it opens, and collects through the same
 * CollectLoad as the main popup. Later amount events renew only the current amount, not the bar or
 * the offer.
 */
#include "economy/lollipops/StoragePopups.h"

#include <fmt/format.h>

#include "economy/lollipops/LolipopManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/helpers/WrenfoldHelper.h"

REGISTER_COMPONENTS(LolipopNowStoreaPopup, NotEnoughStoragePanel);

void LolipopNowStoreaPopup::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(countText, storageText, currentAmountText, collectLineText, fillImage);
    OPERATION(OnCollectClick);
    OPERATION(OnCloseClick);
}

void LolipopNowStoreaPopup::OnEnable() {
    Listen(EventManager::onLolipopAmountChange, [this] { OnAmountChange(); });
    SetData();
}

void LolipopNowStoreaPopup::SetData() {
    const int capacity = LolipopManager::Instance->GetCurrentStorageAmount();
    // With room for 10 and 7 held, a load of 5 gives 3 here, so the line offers to collect 3 of a
    // storage of 10.
    const int fitting = LolipopManager::Instance->GetNoOfLolipopCanBeAdded();
    countText->text = std::to_string(fitting);
    storageText->text = std::to_string(capacity);
    collectLineText->text =
        fmt::format("You can store {} lolipop at a time.\n collect {} lolipop now", capacity, fitting);
    OnAmountChange();
    SetBar();
}

void LolipopNowStoreaPopup::SetBar() {
    const auto owned = static_cast<float>(LolipopManager::Instance->GetCurrentLolipopAmount());
    const auto capacity = static_cast<float>(LolipopManager::Instance->GetCurrentStorageAmount());
    // Holding 7 with room for 10 fills 0.7 of the bar.
    fillImage->fillAmount = WrenfoldHelper::Remap(owned, 0, capacity, 0, 1);
}

void LolipopNowStoreaPopup::OnAmountChange() {
    currentAmountText->text = std::to_string(LolipopManager::Instance->GetCurrentLolipopAmount());
}

void LolipopNowStoreaPopup::OnCollectClick() {
    // CollectLoad works out the fitting number again, so what is added follows the state at the
    // click and not the text on show.
    LolipopManager::Instance->CollectLoad();
    HideView();
}

void NotEnoughStoragePanel::Describe(Fields& fields) {
    BaseView::Describe(fields);
    OPERATION(OnYesClick);
    OPERATION(OnClocseClick);
}
