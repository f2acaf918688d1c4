/*
 * Runs a popup that sells one bundle through IAPManager. Enabling it revives the buttons, shows
 * the price, subscribes to finished purchases and asks for pending ones. A claimed purchase flows
 * through OnIapSuccess, which credits the bundle, blocks both buttons and starts the effects, and
 * a timer then calls OnClose.
 */
#include "economy/store/SpecialOfferHandler.h"

#include "economy/store/IAPManager.h"
#include "economy/tasks/DailyTaskManager.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/effects/LerpMultipleImages.h"
#include "framework/events/EventManager.h"

REGISTER_COMPONENTS(SpecialOfferHandler);

namespace {

constexpr float CELEBRATION_SECONDS = 2;

}  // namespace

void SpecialOfferHandler::Describe(Fields& fields) {
    MapPopup::Describe(fields);
    REQUIRED_FIELDS(offerID, offerPrice, buyButtonPrice, closeButton, buyButton);
    REQUIRED_FIELDS(coinAnimation, gemsAnimation, lerpMultipleImages);
    FIELDS(noOfGems, noOfCoins, noInstantCookBooster, noPriceDoublerBooster, noBurnProofBooster);
    FIELDS(noAddMoreCustomerBooster, noAddMoreTimerBooster, noOfSofty);
    OPERATION(OnSpecialOfferBuy);
}

void SpecialOfferHandler::OnEnable() {
    // A celebration leaves both buttons blocked, so each enabling starts by making them live
    // again.
    SetButtonsLive(true);
    LoadPriceOfItem();
    Listen(EventManager::onIAPDone, [this](const std::string& productId) { OnIapSuccess(productId); });
    IAPManager::instance->DeliverPendingTo(*this, {offerID});
}

void SpecialOfferHandler::LoadPriceOfItem() {
    buyButtonPrice->text = IAPManager::instance->PriceOr(offerID, offerPrice);
}

void SpecialOfferHandler::OnSpecialOfferBuy() {
    if (!choice.IsMade()) IAPManager::instance->BuyConsumable(offerID);
}

void SpecialOfferHandler::OnIapSuccess(const std::string& productId) {
    // Purchases of other products are left unclaimed, and a refused claim credits nothing.
    if (productId != offerID || !IAPManager::instance->Claim(productId)) return;
    Log::Info("Special Offer Purchase :) :) :) :) :) :)");
    // Credited before the effects start, so the bundle does not depend on the popup lasting
    // through the celebration.
    OnSuccesOfferPurchase();
    SetButtonsLive(false);
    coinAnimation->Play();
    gemsAnimation->Play();
    lerpMultipleImages->PlayAnimation();
    After(CELEBRATION_SECONDS, [this] { OnClose(); });
}

void SpecialOfferHandler::OnSuccesOfferPurchase() {
    // Counts are added to what the player holds, so 0 leaves an amount unchanged; the class
    // defaults to 1 of each.
    const auto credit = DailyTaskManager::AddItemToDataManager;
    credit(Items::GEMS, noOfGems);
    credit(Items::COINS, noOfCoins);
    credit(Items::INSTA_COOK_BOOSTER, noInstantCookBooster);
    credit(Items::DOUBLE_COINS, noPriceDoublerBooster);
    credit(Items::NO_FOOD_BURN_BUSTER, noBurnProofBooster);
    credit(Items::ADDMORE_CUSTOMER, noAddMoreCustomerBooster);
    credit(Items::ADDMORE_TIME, noAddMoreTimerBooster);
    credit(Items::MODAK, noOfSofty);
}

void SpecialOfferHandler::OnClose() {
    // When CloseByChoice returns false, the buttons and effects are left as they are.
    if (!CloseByChoice()) return;
    SetButtonsLive(true);
    coinAnimation->Stop();
    gemsAnimation->Stop();
}

void SpecialOfferHandler::SetButtonsLive(bool areLive) {
    closeButton->interactable = areLive;
    buyButton->interactable = areLive;
}

void SpecialOfferHandler::DoDoSpecialItemAnimationLerp() {
    StopAllRoutines();
    After(0, [] { Log::Info("Did Animation"); });
}
