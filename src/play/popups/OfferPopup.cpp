/*
 * Runs an offer from opening to answer, and leaves the price, the stock and the reward to three
 * small subclasses. Load fills the panel and stops game time. OnOk then charges and grants, while
 * OnClose makes the loss final and passes control back to gameOverPopup_new. Both go through the
 * same OneChoice, so a panel that is on its way out takes no second answer.
 */
#include "play/popups/OfferPopup.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "framework/helpers/WrenfoldHelper.h"
#include "framework/profile/PlayerManager.h"
#include "framework/settings/Constants.h"
#include "framework/views/PopUpInOutAnimation.h"
#include "play/hud/GameView.h"
#include "play/hud/RestaurantUI.h"
#include "play/popups/GameOverPopUp_New.h"
#include "play/shift/GamePlayManager.h"

REGISTER_COMPONENTS(ExtraCustomerPopup, ExtraTimePopup, SecondChancePopup);

void OfferPopup::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(gameOverPopup_new, boosterPriceText);
    OPERATION(OnOk);
    OPERATION(OnClose);
}

// The payment type chosen here decides which of the two buttons shows and what Pay will later
// take. The caller must pass BOOSTER only when one is owned, since nothing further on checks the
// stock.
void OfferPopup::Load(Payment type) {
    popupType = type;
    // Own gives references to the subclass's own fields, so this one method can fill every kind of
    // offer.
    const Parts parts = Own();
    parts.counter->SetActive(true);
    parts.counterText->text = "x" + std::to_string(OwnedCount());
    boosterPriceText->text = terms.pricePrefix + std::to_string(terms.priceInGems);
    parts.availableObject->SetActive(type == Payment::BOOSTER);
    parts.notAvailableObject->SetActive(type == Payment::GEMS);
    ShowView();
    AnimateIn();
    Time::SetScale(0);
}

void OfferPopup::OnOk() {
    if (answer.IsMade()) return;
    // Too few gems opens the gems popup and returns before the answer is made, so the player can
    // still accept or decline afterwards. A balance equal to the price is enough.
    if (popupType == Payment::GEMS && PlayerManager::instance->PrimaryCurrency() < terms.priceInGems) {
        gameOverPopup_new->OpenEnoughGemsPopup();
        return;
    }
    // The answer is closed before anything is charged, so a second tap during the closing
    // animation cannot pay twice.
    answer.Make(*this);
    Time::SetScale(1);
    Pay();
    Grant();
    gameOverPopup_new->blackScreen->SetActive(false);
    AnimateOut();
    // The reward is already granted; the wait only keeps the view up while its closing animation
    // plays.
    StartRoutine(WrenfoldHelper::WaitForSomeTime(terms.hideAfter, [this] { HideView(); }));
}

void OfferPopup::Pay() {
    if (popupType == Payment::BOOSTER) {
        // The setter takes the new total, not a change: with 3 owned, it is passed 2.
        SetOwnedCount(OwnedCount() - 1);
    } else {
        PlayerManager::instance->SetPrimaryCurrency(PlayerManager::instance->PrimaryCurrency() - terms.priceInGems);
    }
}

void OfferPopup::OnClose() {
    // A decline after an accepted offer stops here, so it cannot end a shift that has just been
    // rescued.
    if (!answer.Make(*this)) return;
    GamePlayManager::instance->MakeEndFinal();
    Time::SetScale(1);
    AnimateOut();
    // The fail flow starts only after the closing animation has had its time, because the panels
    // share one animator and a new trigger would cut in on it.
    StartRoutine(WrenfoldHelper::WaitForSomeTime(GameOverPopUp_New::OUT_SECONDS, [this] { OnBoosterDeclined(); }));
}

void OfferPopup::OnBoosterDeclined() {
    gameOverPopup_new->OnBoosterSelectDeclined();
    HideView();
}

void OfferPopup::Trigger(const std::string& name) { gameOverPopup_new->popUpAnimator->SetTrigger(name); }

// Load puts the price straight after the prefix, so the prefix must end in a space: a price of 5
// reads "Buy +3 Customer for 5".
ExtraCustomerPopup::ExtraCustomerPopup()
    : OfferPopup({.priceInGems = Constants::OneExtraCustBoosterPriceInGems,
                  .pricePrefix = "Buy +3 Customer for ",
                  .hideAfter = GameOverPopUp_New::OUT_SECONDS}) {}

void ExtraCustomerPopup::Describe(Fields& fields) {
    OfferPopup::Describe(fields);
    REQUIRED_FIELDS(extraCustomersCounter, extraCustomersCounterText, extraCustomersAvailableObject);
    REQUIRED_FIELDS(extraCustomersrNotAvailableObject);
}

int ExtraCustomerPopup::OwnedCount() const { return PlayerManager::instance->Extra3Cust(); }

void ExtraCustomerPopup::SetOwnedCount(int count) { PlayerManager::instance->SetExtra3Cust(count); }

// The 3 must agree with the "+3" in the price text above, as nothing ties the two together.
void ExtraCustomerPopup::UseExtraCustomer() { GamePlayManager::instance->OnExtraCustomers(3); }

ExtraTimePopup::ExtraTimePopup()
    : OfferPopup({.priceInGems = Constants::OneExtra30SecBoosterPriceInGems,
                  .pricePrefix = "Buy +30 Seconds Booster for ",
                  .hideAfter = GameOverPopUp_New::OUT_SECONDS}) {}

void ExtraTimePopup::Describe(Fields& fields) {
    OfferPopup::Describe(fields);
    REQUIRED_FIELDS(extraTimerCounter, extraTimerCounterText, extraTimerAvailableObject, extraTimerNotAvailableObject);
}

int ExtraTimePopup::OwnedCount() const { return PlayerManager::instance->Extra30Seconds(); }

void ExtraTimePopup::SetOwnedCount(int count) { PlayerManager::instance->SetExtra30Seconds(count); }

// These are the 30 seconds that the price text promises; change both together.
void ExtraTimePopup::UseExtraTime() { GamePlayManager::instance->OnExtraTime(30); }

// This panel moves by its own PopUpInOutAnimation and not by the shared animator, so it has its
// own, shorter wait before it is hidden.
SecondChancePopup::SecondChancePopup()
    : OfferPopup({.priceInGems = Constants::OneSecondChanceBoosterPriceInGems,
                  .pricePrefix = "Buy Second Chance Booster for ",
                  .hideAfter = 0.5f}) {}

void SecondChancePopup::Describe(Fields& fields) {
    OfferPopup::Describe(fields);
    REQUIRED_FIELDS(secondChanceCounter, secondChanceCounterText, secondChanceAvailableObject);
    REQUIRED_FIELDS(secondChanceNotAvailableObject, secondChanceAnimation);
}

int SecondChancePopup::OwnedCount() const { return PlayerManager::instance->SecondChance(); }

void SecondChancePopup::SetOwnedCount(int count) { PlayerManager::instance->SetSecondChance(count); }

void SecondChancePopup::UseSecondChance() {
    GamePlayManager::instance->OnSecondChance();
    // Play goes on after the rescue, so the game view is shown again.
    RestaurantUI::Current().gameView->ShowView();
}

void SecondChancePopup::AnimateIn() { secondChanceAnimation->AnimateIn(); }

void SecondChancePopup::AnimateOut() { secondChanceAnimation->AnimateOut(false); }
