/*
 * Shows the lollipop machine's amounts, with either the time until the next load or a mark that it
 * can be collected. `SetButtonData` reads the state from `LolipopManager` and starts a countdown
 * only if the load is not ready. The end of that countdown is raised as an event which the button
 * itself hears, and there it marks the load as ready.
 */
#include "economy/lollipops/LolipopButton.h"

#include "economy/lollipops/LolipopManager.h"
#include "economy/lollipops/LolipopUIManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"

REGISTER_COMPONENTS(LolipopButton);

void LolipopButton::Describe(Fields& fields) {
    REQUIRED_FIELDS(timerText, storagetext, currentAmountText, readyMark);
    OPERATION(OnUILolipopClick);
}

void LolipopButton::OnEnable() {
    Listen(EventManager::onLolipopAmountChange, [this] { OnAmountChange(); });
    Listen(EventManager::onLolipopStorageChange, [this] { OnStorageAmountChange(); });
    Listen(EventManager::onTimeTickComplete, [this] { OnTimeTickComplete(); });
}

std::string LolipopButton::TimerText(float seconds) { return Countdown::Text(seconds); }

void LolipopButton::OnUILolipopClick() { UIManager::instance->mainUI->lolipopUIManager->OnUILolipopClick(); }

void LolipopButton::SetButtonData() {
    const LolipopManager& machine = *LolipopManager::Instance;
    storagetext->text = std::to_string(machine.GetCurrentStorageAmount());
    currentAmountText->text = std::to_string(machine.GetCurrentLolipopAmount());
    // A ready load needs no countdown, so the method ends before one is started.
    if (machine.IsLoadReady()) return ShowReady();
    StartReGeneration(machine.SecondsUntilRefill());
}

void LolipopButton::StartReGeneration(float second) {
    readyMark->SetActive(false);
    const auto tick = [this](float left) { UpdateTimertext(left); };
    // The end reaches this button only through the listener set up in `OnEnable`.
    countdown.Start(*this, second, tick, EventManager::RaiseOnTimeTickCompelte);
}

void LolipopButton::UpdateTimertext(float seconds) { timerText->text = TimerText(seconds); }

// Leaves the countdown alone, so a change in storage does not restart the wait.
void LolipopButton::OnStorageAmountChange() {
    storagetext->text = std::to_string(LolipopManager::Instance->GetCurrentStorageAmount());
}

void LolipopButton::OnTimeTickComplete() {
    // Recorded in the manager as well as shown, because `SetButtonData` asks the manager whether
    // to start another countdown.
    LolipopManager::Instance->MarkLoadReady();
    ShowReady();
}

void LolipopButton::ShowReady() {
    timerText->text = "Collect";
    readyMark->SetActive(true);
}
