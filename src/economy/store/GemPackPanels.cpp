/*
 * Prices gem packs, and credits them when a purchase is announced. On enabling, a panel fills in
 * its prices and then asks `IAPManager` to announce again any pending purchases of the packs it
 * lists. An announcement reaches `Credit`, which gives gems only after a successful claim. The
 * subclasses differ in what follows: one raises an event, the other closes itself through the game
 * over popup.
 */
#include "economy/store/GemPackPanels.h"

#include <algorithm>

#include "economy/currency/Gems.h"
#include "economy/store/IAPItemPurchace.h"
#include "economy/store/IAPManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "framework/popups/RewardFeedbackView.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"
#include "play/popups/GameOverPopUp_New.h"

REGISTER_COMPONENTS(MiniIAPHandler, NotEnoughGemsPush, IapItemPurchaseGroup);

namespace {

// Gives the first pack with the id, or null if none has it; callers must test the result.
Ref<IAPItemPurchace> FindPack(const std::vector<Ref<IAPItemPurchace>>& packs, const std::string& id) {
    const auto found = std::ranges::find_if(packs, [&](const auto& pack) { return pack->iapItemId == id; });
    return found == packs.end() ? nullptr : *found;
}

}  // namespace

void GemPackPanel::Describe(Fields& fields) { REQUIRED_FIELDS(iapItemPurchaseList); }

void GemPackPanel::OnEnable() {
    LoadPriceOfItem();
    IAPManager::ProductIds sold;
    for (const Ref<IAPItemPurchace>& pack : iapItemPurchaseList) sold.push_back(pack->iapItemId);
    IAPManager::instance->DeliverPendingTo(*this, sold);
}

void GemPackPanel::LoadPriceOfItem() {
    for (const Ref<IAPItemPurchace>& pack : iapItemPurchaseList) {
        // The pack's own price is the fallback: an `itemPrice` of 1.99 reads "$ 1.99" when the
        // store names none.
        pack->SetItemPrice(IAPManager::instance->PriceOr(pack->iapItemId, fmt::format("$ {}", pack->itemPrice)));
    }
}

void GemPackPanel::Credit(const std::string& itemId) {
    const Ref<IAPItemPurchace> pack = FindPack(iapItemPurchaseList, itemId);
    // The order matters: a claim confirms the purchase to the store, so a panel must find the pack
    // in its own list before claiming it. Claiming first could use up a purchase that this panel
    // has no gems for.
    if (!pack || !IAPManager::instance->Claim(itemId)) return;
    Gems::Give(pack->itemQuantity);
    Log::Info("IAp Push Success - Id : {}, Quantity : {}", itemId, pack->itemQuantity);
}

void MiniIAPHandler::Describe(Fields& fields) {
    GemPackPanel::Describe(fields);
    FIELDS(OnSuccessIapEvent);
}

void MiniIAPHandler::OnEnable() {
    // The base class only schedules the delivery of pending purchases, so the listener added next
    // is in place before they are announced.
    GemPackPanel::OnEnable();
    Listen(EventManager::onIAPDone, [this](const std::string& itemId) { OnIapSuccess(itemId); });
}

void MiniIAPHandler::OnIapSuccess(const std::string& itemId) {
    Credit(itemId);
    OnSuccessIapEvent.Invoke();
}

void NotEnoughGemsPush::Describe(Fields& fields) {
    GemPackPanel::Describe(fields);
    REQUIRED_FIELDS(gameOverPopup_new);
    OPERATION(OnClose);
}

void NotEnoughGemsPush::OnIapSuccess(const std::string& itemId) {
    Credit(itemId);
    // Closes whether or not `Credit` found and claimed the pack.
    OnClose();
}

void NotEnoughGemsPush::OnClose() { gameOverPopup_new->CloseEnoughGemsPopup(); }

void IapItemPurchaseGroup::Describe(Fields& fields) { REQUIRED_FIELDS(iapItemPurchaseList); }

// Credits directly, without asking for a claim, so every call with a listed id gives the gems
// again.
void IapItemPurchaseGroup::PerformSuccessfulPurchaseAnimation(const std::string& itemId) {
    const Ref<IAPItemPurchace> pack = FindPack(iapItemPurchaseList, itemId);
    if (!pack) return;
    Gems::Give(pack->itemQuantity);
    Log::Info("Item Quantity : {}", pack->itemQuantity);
    RewardFeedbackView& reward = *UIManager::instance->mainUI->rewardFeedbackView;
    reward.AnimateInWithCount(pack->itemSprite, 0, pack->itemQuantity, RewardFeedbackView::GEMS);
}
