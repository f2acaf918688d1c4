/*
 * Shows the muffin wait and the level, and sells the next level. Opening it starts the countdown
 * and draws the upgrade part; each upgrade click draws that part again, whether or not anything
 * was bought. The level is read from this popup's own reference to the data asset but raised
 * through MuffinSystem, so both must refer to the same asset for a purchase to show.
 */
#include "economy/muffins/MuffinUpgradePopUp.h"

#include "economy/muffins/MuffinSystem.h"
#include "engine/content/Fields.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/profile/PlayerManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/views/PopUpInOutAnimation.h"

REGISTER_COMPONENTS(MuffinUpgradePopUp);

void MuffinUpgradePopUp::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(muffinTimer, progressFillerSprites, muffinUpgradeButton, upgradeButtonImage, gemImage,
                    enableButtonSprite, disableButtonSprite, enableGemSprite, disableGemSprite, fullyUpgradePanel,
                    notFullyUpgradePanel, fromUpgradeText, toUpgradeText, upgradeCostText, muffinDataObject,
                    popUpInOutAnimation);
    FIELDS(curve);
    OPERATION(OnUpgradeButtonClicked);
    OPERATION(OnOk);
    OPERATION(OnClose);
}

void MuffinUpgradePopUp::OnEnable() {
    HandleMuffinTimer();
    HandleMuffinUpgrade();
}

void MuffinUpgradePopUp::HandleMuffinTimer() {
    const auto secondsLeft = static_cast<float>(MuffinSystem::instance->SecondsUntilReady(*muffinDataObject));
    // When a claim is ready no countdown starts, and the timer text is left alone.
    if (secondsLeft <= 0) return;
    countdown.Start(
        *this, secondsLeft, [this](float left) { HandleTimeText(left); }, [this] { HandleTimeText(0); });
}

void MuffinUpgradePopUp::HandleTimeText(float remainingTime) { muffinTimer->text = Countdown::Text(remainingTime); }

void MuffinUpgradePopUp::HandleMuffinUpgrade() {
    const MuffinDataObject& data = *muffinDataObject;
    const int level = data.upgradeIndex;
    fullyUpgradePanel->SetActive(!data.HasNextLevel());
    notFullyUpgradePanel->SetActive(data.HasNextLevel());
    if (data.HasNextLevel()) {
        // Entry i is the price of reaching level i, so at level 0 the price is entry 1.
        // HasNextLevel keeps level + 1 inside both tables.
        const int price = data.muffinUpgradeCosts.at(level + 1);
        fromUpgradeText->text = std::to_string(data.muffinUpgrades.at(level));
        toUpgradeText->text = std::to_string(data.muffinUpgrades.at(level + 1));
        upgradeCostText->text = std::to_string(price);
        const bool canPay = PlayerManager::instance->PrimaryCurrency() >= price;
        upgradeButtonImage->sprite = canPay ? enableButtonSprite : disableButtonSprite;
        gemImage->sprite = canPay ? enableGemSprite : disableGemSprite;
        muffinUpgradeButton->interactable = canPay;
    }
    toValue = data.FillShare();
    // An earlier fill is stopped first, as two routines would write the same fill amount in turn.
    filling.Stop();
    filling = StartRoutine(FillBar(toValue));
}

Routine MuffinUpgradePopUp::FillBar(float target) {
    co_await Progress(FILL_SECONDS, [this, target](float progress) {
        // The bar fills from empty on each redraw and not from its former level. With a target of
        // 0.5, a curve value of 0.5 gives 0.25.
        progressFillerSprites->fillAmount = Lerp(0.f, target, curve.Evaluate(progress));
    });
}

void MuffinUpgradePopUp::OnUpgradeButtonClicked() {
    const MuffinDataObject& data = *muffinDataObject;
    PlayerManager& player = *PlayerManager::instance;
    // The price is compared again at the click, since the button's state dates from the last
    // redraw and the gems may have changed since.
    if (data.HasNextLevel() && player.PrimaryCurrency() >= data.muffinUpgradeCosts.at(data.upgradeIndex + 1)) {
        // Paid before the level is raised, because the price is looked up from the current level.
        // With 120 gems and a price of 50, 70 remain.
        player.SetPrimaryCurrency(player.PrimaryCurrency() - data.muffinUpgradeCosts.at(data.upgradeIndex + 1));
        MuffinSystem::instance->UpgradeMuffins();
    } else if (!data.HasNextLevel()) {
        SoundManager::Instance->PlayButtonSFX();
    }
    HandleMuffinUpgrade();
}

void MuffinUpgradePopUp::OnOk() {
    SoundManager::Instance->PlayButtonSFX();
    OnClose();
}

void MuffinUpgradePopUp::OnClose() {
    SoundManager::Instance->PlayButtonSFX();
    // The view is hidden in the callback and not at once, so that the closing animation can still
    // be seen.
    popUpInOutAnimation->AnimateOut([this] { HideView(); }, false);
}
