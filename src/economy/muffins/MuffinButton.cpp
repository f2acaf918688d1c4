/*
 * Switches the muffin button between waiting and ready, and runs the claim. Readiness is not kept
 * here but asked of MuffinSystem each time, from the stored claim time. CheckStatus is the one
 * place that swaps the containers, on enabling, after a claim and when the wait ends.
 */
#include "economy/muffins/MuffinButton.h"

#include "economy/muffins/MuffinSystem.h"
#include "economy/muffins/MuffinUpgradePopUp.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundManager.h"
#include "framework/views/PopUpInOutAnimation.h"

REGISTER_COMPONENTS(MuffinButton);

void MuffinButton::Describe(Fields& fields) {
    REQUIRED_FIELDS(muffinUpgradePop, claimPopup, claimLollipopText, muffinDataObject, collectContainer,
                    totalContainer);
    OPERATION(OnClicked);
    OPERATION(ClaimMuffin);
}

bool MuffinButton::CheckIsTimeCompleted() const {
    return MuffinSystem::instance->SecondsUntilReady(*muffinDataObject) <= 0;
}

void MuffinButton::CheckStatus() {
    const bool isReady = CheckIsTimeCompleted();
    collectContainer->SetActive(isReady);
    totalContainer->SetActive(!isReady);
    // The earlier wait is stopped first, so that repeated calls do not leave several routines
    // checking at once.
    recheck.Stop();
    if (!isReady) recheck = StartRoutine(WaitUntilReady());
}

Routine MuffinButton::WaitUntilReady() {
    // The calendar may be set forward meanwhile, so the wait is looked at again every second.
    while (!CheckIsTimeCompleted()) co_await Seconds(1);
    CheckStatus();
}

void MuffinButton::OnClicked() {
    SoundManager::Instance->PlayButtonSFX();
    muffinUpgradePop->ShowView();
    if (!CheckIsTimeCompleted()) return claimPopup->SetActive(false);

    // At level 1 of the amounts 5, 10 and 20 this reads "x10".
    claimLollipopText->text = "x" + std::to_string(muffinDataObject->muffinUpgrades.at(muffinDataObject->upgradeIndex));
    claimPopup->SetActive(true);
    muffinUpgradePop->HideView();
}

void MuffinButton::ClaimMuffin() {
    SoundManager::Instance->PlayButtonSFX();
    // The time is stored before CheckStatus runs, which would otherwise still find the claim
    // ready.
    MuffinSystem::instance->SaveConsumedTime();
    // The callback holds its own reference to the popup, so it does not need this button.
    const Ref<MuffinUpgradePopUp> upgradePopup = muffinUpgradePop;
    claimPopup->GetComponent<PopUpInOutAnimation>()->AnimateOut([upgradePopup] { upgradePopup->ShowView(); }, true);
    CheckStatus();
}
