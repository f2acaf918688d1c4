/*
 * Draws the machine's popup from the stored state and turns its clicks into changes of that state.
 * Opening it registers for three events and then draws everything; after that, each event redraws
 * only the part it concerns. Collecting goes through CollectLoad, and the amount event then swaps
 * the collect button for the timer. An upgrade moves the cost index, the capacity and the storage
 * index together, then raises the storage event.
 */
#include "economy/lollipops/LolipopCollectPopup.h"

#include "economy/currency/Gems.h"
#include "economy/lollipops/LolipopButton.h"
#include "economy/lollipops/LolipopManager.h"
#include "economy/lollipops/LolipopUIManager.h"
#include "economy/lollipops/StoragePopups.h"
#include "economy/shop/IapMessageBox.h"
#include "engine/content/Fields.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/profile/PlayerManager.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"

REGISTER_COMPONENTS(LolipopCollectPopup);

namespace {

LolipopManager& Machine() { return *LolipopManager::Instance; }

const LolipopData& Tables() { return *Machine().lolipopData; }

LolipopUIManager& Popups() { return *UIManager::instance->mainUI->lolipopUIManager; }

}  // namespace

void LolipopCollectPopup::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(collectButton, timerButton, upgradeButton, timerText, currentLolipopAmount, currentStorageAmount);
    REQUIRED_FIELDS(nextUpgradeValues, fromStorageText, toStorageText, upgradeCostText);
    REQUIRED_FIELDS(maxUpgradeValue, maxStorageText, horizontalLayoutGroup, lollipopParticle);
    FIELDS(horiZontalLayoutPadding);
    OPERATION(OnCollectClick);
    OPERATION(UpGradeStorageClick);
    OPERATION(OnCloseClick);
}

void LolipopCollectPopup::OnEnable() {
    Listen(EventManager::onLolipopAmountChange, [this] { OnLolipopAmountChange(); });
    Listen(EventManager::onTimeTickComplete, [this] { OnTimerTickComplete(); });
    Listen(EventManager::onLolipopStorageChange, [this] { OnStorageAmountChange(); });
    SetButton();
    SetPopupTextData();
}

void LolipopCollectPopup::OnCollectClick() {
    if (!Machine().IsLoadReady()) return;
    if (!Machine().CanLolipopAdd()) return Popups().notEnoughStoragePanel->ShowView();
    // With room for 10, 7 held and a load of 5, only 3 fit, so the player is asked before the
    // other 2 are lost. With 10 held, the check above has already shown the other panel.
    if (Machine().GetNoOfLolipopCanBeAdded() < Machine().GetTotalNumberOfLolipopToCollect()) {
        return Popups().lolipopNowStoreaPopup->ShowView();
    }
    lollipopParticle->SetActive(true);
    Machine().CollectLoad();
}

void LolipopCollectPopup::UpGradeStorageClick() {
    // At the top the cost index still points at the last price, so without this check another
    // click would charge that price again.
    if (Machine().IsStorageAtItsTop()) return;
    const int price = Tables().UpgradeCost.at(Machine().GetUpgradeCostIndex());
    // The gems go first: when they cannot be paid, the level, the capacity and the price all stay
    // as they were.
    if (!Gems::Spend(price)) return Popups().iapMessageBox->ShowView();

    const int level = Machine().GetUpgradeCostIndex() + 1;
    // The costs have one entry fewer than the capacities. With 3 costs, buying at cost index 2
    // gives level 3: the cost index stays at 2, while the storage index becomes 3, which is the
    // top.
    if (level < std::ssize(Tables().UpgradeCost)) Machine().SetUpgradeCostIndex(level);
    Machine().SetCurrentStorageAmount(Tables().StorageCapacity.at(level));
    Machine().SetCurrentStorageIndex(level);
    // Raised last, because the listener reads the stored capacity and indexes to redraw the texts.
    EventManager::RaiseOnLolipopStorageChange();
}

void LolipopCollectPopup::OnCloseClick() {
    HideView();
    lollipopParticle->SetActive(false);
}

// While a load is awaited, this also restarts the countdowns from the stored collect time, so
// opening the popup again does not lengthen the wait.
void LolipopCollectPopup::SetButton() {
    const bool isReady = Machine().IsLoadReady();
    collectButton->SetActive(isReady);
    timerButton->SetActive(!isReady);
    if (!isReady) SetTimerData();
}

void LolipopCollectPopup::SetTimerData() {
    // Both start together, so that they show the same time.
    const float secondsLeft = Machine().SecondsUntilRefill();
    StartReGeneration(secondsLeft);
    Machine().lolipopButton->StartReGeneration(secondsLeft);
}

void LolipopCollectPopup::StartReGeneration(float second) {
    countdown.Start(*this, second, [this](float left) { timerText->text = LolipopButton::TimerText(left); });
}

void LolipopCollectPopup::SetPopupTextData() {
    currentLolipopAmount->text = std::to_string(Machine().GetCurrentLolipopAmount());
    currentStorageAmount->text = std::to_string(Machine().GetCurrentStorageAmount());
    const int level = Machine().GetCurrentStorageIndex();
    // Returning here keeps level + 1 below inside the capacity table.
    if (Machine().IsStorageAtItsTop()) return SetMaxUpgrade(level);

    nextUpgradeValues->SetActive(true);
    maxUpgradeValue->SetActive(false);
    fromStorageText->text = std::to_string(Tables().StorageCapacity.at(level));
    toStorageText->text = std::to_string(Tables().StorageCapacity.at(level + 1));
    upgradeCostText->text = std::to_string(Tables().UpgradeCost.at(Machine().GetUpgradeCostIndex()));
}

void LolipopCollectPopup::SetPopupData() {
    SetTimerData();
    SetPopupTextData();
}

void LolipopCollectPopup::SetMaxUpgrade(int index) {
    nextUpgradeValues->SetActive(false);
    maxUpgradeValue->SetActive(true);
    maxStorageText->text = std::to_string(Tables().StorageCapacity.at(index));
    upgradeButton->SetActive(false);
    // The layout list needs three entries, since at() throws on a shorter one.
    horizontalLayoutGroup->paddingLeft = static_cast<float>(horiZontalLayoutPadding.at(0));
    horizontalLayoutGroup->paddingRight = static_cast<float>(horiZontalLayoutPadding.at(1));
    horizontalLayoutGroup->spacing.x = static_cast<float>(horiZontalLayoutPadding.at(2));
}

void LolipopCollectPopup::OnLolipopAmountChange() {
    currentLolipopAmount->text = std::to_string(PlayerManager::instance->Lolipop());
    SetButton();
}

void LolipopCollectPopup::OnTimerTickComplete() {
    // Marked before the buttons are set: SetButton asks IsLoadReady, and would otherwise show the
    // timer again.
    Machine().MarkLoadReady();
    SetButton();
}
