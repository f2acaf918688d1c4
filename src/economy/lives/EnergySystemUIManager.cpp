/*
 * Draws the hearts and a timer text from the events of the life rules, and reports the end of each
 * countdown back to `EnergyManager`. On start a pending loss is taken from the stored count first.
 * Its heart then swells and breaks before `OnReset` brings the lives up to date; without a loss to
 * animate, that happens at once. The refill and infinite countdowns share one text, so
 * `EnergyManager` stops the one before it starts the other.
 */
#include "economy/lives/EnergySystemUIManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "economy/lives/EnergyManager.h"
#include "economy/lives/NoLifeAvailablePopUp.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"

REGISTER_COMPONENTS(EnergySystemUIManager);

namespace {

constexpr float SECONDS_BEFORE_SWELLING = 1;
constexpr float SWELLING_SECONDS = 2;
constexpr float SWOLLEN_SCALE = 1.25f;
constexpr float TEST_INFINITE_MINUTES = 60;

EnergyManager& Lives() { return *EnergyManager::Instance; }

}  // namespace

void EnergySystemUIManager::Describe(Fields& fields) {
    REQUIRED_FIELDS(lifeHearts, effectHeartBroke, lifeCounterPanel, infiniteLifeBar, lifeTimeLeftText);
    REQUIRED_FIELDS(noLifeAvailableButton, refillHint);
    OPERATION(OnNoLifeAvailable);
    OPERATION(OnAddButtonClock);
    OPERATION(OnUseButtonClick);
    OPERATION(InfiniteLifeClick);
    OPERATION(OnDeactivateInfiniteLife);
}

void EnergySystemUIManager::Validate() {
    // A breaking heart and its effect are looked up with the same index.
    if (effectHeartBroke.size() != lifeHearts.size()) throw ContentError("needs one effectHeartBroke for each heart");
}

void EnergySystemUIManager::OnEnable() {
    Listen(EventManager::onEnergyChange, [this](int amount) { OnAmountChange(amount); });
    Listen(EventManager::onEnergyfull, [this] { OnEnergyFull(); });
    Listen(EventManager::onInfiniteLifeStart, [this] { OnInfiniteLife(); });
    Listen(EventManager::onInfiniteLifeOver, [this] { OnfiniteLifeOver(); });
    Listen(EnergyManager::onStartRefillCountdown, [this](float seconds) { Regenration(seconds); });
    Listen(EnergyManager::onStopRefillCountdown, [this] { StopRegularTime(); });
    Listen(EnergyManager::onStartInfiniteCountdown, [this](float seconds) { StartInfiniteTimer(seconds); });
    Listen(EnergyManager::onStopInfiniteCountdown, [this] { StopInfiniteTime(); });
}

void EnergySystemUIManager::CheckLifeStatus() {
    const int livesBefore = EnergyManager::EnergyAmount();
    EventManager::RaiseOnEnergyAmountChange(livesBefore);

    // Cleared at once: a player who leaves the map before the heart has broken has paid all the same.
    const bool losesLife = std::exchange(Lives().isEnergyLost, false) && livesBefore > 0;
    // The life is stored as lost before the animation, which only shows a loss already made.
    if (losesLife) Lives().UseEnergy(1);

    // With infinite lives no heart breaks, and `OnReset` takes up the infinite countdown instead.
    if (losesLife && !EnergyManager::IsInfinite()) {
        StartRoutine(AnimateHeartBroke(SWELLING_SECONDS, livesBefore));
    } else {
        Lives().OnReset();
    }
}

/// `index` counts from 1.
Routine EnergySystemUIManager::AnimateHeartBroke(float time, int index) {
    // A refill that was under way is taken up again only once the heart has broken.
    if (!regularTimer.IsRunning()) {
        // With an interval of 600 seconds and 250 passed, the text stands at 5:50 during the
        // animation.
        UpdateTimertext(Lives().GetTimeToAddEnergy() - static_cast<float>(Lives().GetTimeFromLastAdded()));
    }
    // With 3 lives before the loss, this takes element 2, the last heart that was showing.
    SceneObject& heart = *lifeHearts.at(index - 1);
    // The amount event from `UseEnergy` has already hidden this heart, so it is shown again in
    // order to break.
    heart.SetActive(true);
    co_await Seconds(SECONDS_BEFORE_SWELLING);
    co_await Progress(time, [&](float t) { heart.SetLocalScale(Lerp(1.f, SWOLLEN_SCALE, t)); });
    effectHeartBroke.at(index - 1)->Play();
    heart.SetActive(false);
    // Must wait for the animation, since the amount event it raises resets the scale and
    // visibility of the hearts.
    Lives().OnReset();
}

void EnergySystemUIManager::Regenration(float second) {
    // The end adds a life; if more are missing, `EnergyManager` signals a new interval, which
    // leads back here.
    regularTimer.Start(*this, second, TimerWriter(), [] { Lives().OnEnergyFill(); });
}

void EnergySystemUIManager::StartInfiniteTimer(float second) {
    infinitetime.Start(*this, second, TimerWriter(), [] { Lives().OnInfiniteLifeComplete(); });
}

Countdown::Tick EnergySystemUIManager::TimerWriter() {
    return [this](float left) { UpdateTimertext(left - 1); };
}

void EnergySystemUIManager::UpdateTimertext(float second) {
    // A full count replaces the time with a word, except in an infinite period, when the time must
    // show whatever count is stored.
    if (Lives().IsEnergyFull() && !EnergyManager::IsInfinite()) return OnEnergyFull();
    // A tick with nothing left passes -1, which is raised to 0 and shows 0:00. A value of 125.7
    // shows 2:05.
    const int whole = std::max(static_cast<int>(second), 0);
    lifeTimeLeftText->text = fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void EnergySystemUIManager::OnAmountChange(int amount) {
    OfferRefill(amount <= 0 && !EnergyManager::IsInfinite());
    // The heart panel is hidden during an infinite period, so the hearts can wait for the amount
    // event that follows its end.
    if (EnergyManager::IsInfinite()) return;
    for (int index = 0; index < std::ssize(lifeHearts); ++index) {
        // Undoes the swelling, which a broken heart keeps while it is hidden.
        lifeHearts[index]->SetLocalScale(1);
        // With 3 lives, indexes 0 to 2 show and those from 3 on are hidden.
        lifeHearts[index]->SetActive(index < amount);
    }
}

void EnergySystemUIManager::OnEnergyFull() { lifeTimeLeftText->text = "Full"; }

void EnergySystemUIManager::OnInfiniteLife() {
    infiniteLifeBar->SetActive(true);
    lifeCounterPanel->SetActive(false);
    OfferRefill(false);
}

// Only swaps the panels. The hearts are filled by the amount event that `OnInfiniteLifeComplete`
// raises afterwards.
void EnergySystemUIManager::OnfiniteLifeOver() {
    infiniteLifeBar->SetActive(false);
    lifeCounterPanel->SetActive(true);
}

void EnergySystemUIManager::OfferRefill(bool isOffered) {
    noLifeAvailableButton->interactable = isOffered;
    refillHint->SetActive(isOffered);
}

void EnergySystemUIManager::OnNoLifeAvailable() { UIManager::instance->mainUI->noLifeAvailablePopUp->ShowView(); }

void EnergySystemUIManager::OnAddButtonClock() { Lives().AddEnergy(1); }

void EnergySystemUIManager::OnUseButtonClick() { Lives().UseEnergy(1); }

void EnergySystemUIManager::InfiniteLifeClick() { Lives().InfiniteLife(TEST_INFINITE_MINUTES, 0); }

// Ends the period early by the same path as its countdown, so lives are full afterwards.
void EnergySystemUIManager::OnDeactivateInfiniteLife() { Lives().OnInfiniteLifeComplete(); }
