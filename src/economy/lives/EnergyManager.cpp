/*
 * Keeps the life count, the start of the current refill interval and any infinite period in stored
 * settings, and works out from the clock what was earned in the meantime. Signals start and stop
 * the countdowns, whose ends call back to add a life or to close the infinite period. Reaching the
 * maximum raises an event that this class also hears, and there it clears the refill start. An
 * unset start therefore means that no refill is under way.
 */
#include "economy/lives/EnergyManager.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "framework/events/EventManager.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"
#include "framework/time/StoredTime.h"
#include "play/shift/GamePlayManager.h"

REGISTER_COMPONENTS(EnergyConfig, EnergyManager);

using namespace Constants;

namespace {

/// The map has this many hearts.
constexpr int FULL_LIVES = 5;

void StoreAmount(int lives) { DataManager::SetIntPrefData(ENERGY_AMOUNT, lives); }

}  // namespace

void EnergyConfig::Describe(Fields& fields) {
    REQUIRED_FIELDS(timeToReloadMinute, timeToReloadSecond, maxEnergyAmount);
}

void EnergyConfig::Validate() {
    // `IsEnergyFull` tests for equality and the stored count is read within 0 to 5, so the maximum
    // has to match that upper bound.
    if (maxEnergyAmount != FULL_LIVES) throw ContentError("maxEnergyAmount must be 5");
    // The interval is a divisor in `CheckForCanAdd`, so zero cannot be allowed. No minutes and 30
    // seconds is enough to pass.
    if (timeToReloadMinute * 60 + timeToReloadSecond <= 0) throw ContentError("a life must take time to come back");
}

void EnergyManager::Describe(Fields& fields) { REQUIRED_FIELDS(energyData); }

void EnergyManager::Awake() {
    Instance = this;
    if (!DataManager::HasKey(LAST_TIME_CLOSED)) Initialize();
}

void EnergyManager::OnEnable() {
    Listen(EventManager::onEnergyfull, [this] { OnEnergyFull(); });
}

void EnergyManager::OnQuit() {
    StoredTime::WriteNow(LAST_TIME_CLOSED);
    // Quitting while a shift is being played costs a life, unless lives are infinite.
    if (!GamePlayManager::instance || IsInfinite()) return;
    // The floor of 1 keeps the result from going negative: 3 lives become 2, and 0 stays 0.
    StoreAmount(std::max(EnergyAmount(), 1) - 1);
    // An interval already under way keeps its start, so quitting does not put off the next life.
    if (!StoredTime::IsSet(LAST_ENERGY_ADDED_TIME)) StoredTime::WriteNow(LAST_ENERGY_ADDED_TIME);
}

void EnergyManager::OnDestroy() { StoredTime::WriteNow(LAST_TIME_CLOSED); }

int EnergyManager::EnergyAmount() { return DataManager::GetIntPrefDataWithin(ENERGY_AMOUNT, 0, FULL_LIVES); }

bool EnergyManager::IsInfinite() { return DataManager::HasKey(INFINITE_LIFE); }

bool EnergyManager::IsEnergyFull() const { return EnergyAmount() == energyData->maxEnergyAmount; }

void EnergyManager::Initialize() {
    StoredTime::Clear(LAST_TIME_CLOSED);
    StoreAmount(energyData->maxEnergyAmount);
    StoredTime::Clear(LAST_ENERGY_ADDED_TIME);
}

void EnergyManager::OnReset() {
    // An infinite period comes before the count, which has no meaning until the period ends.
    if (IsInfinite()) return OnInfiniteLife();
    if (IsEnergyFull()) {
        EventManager::RaiseOnEnergyFull();
    } else {
        CheckForCanAdd();
    }
    EventManager::RaiseOnEnergyAmountChange(EnergyAmount());
}

void EnergyManager::CheckForCanAdd() {
    if (EnergyAmount() >= energyData->maxEnergyAmount) return;
    const double interval = GetTimeToAddEnergy();
    const double elapsed = std::abs(GetTimeFromLastAdded());  // A clock set back counts as time passed.
    // The limit is applied before the cast, so a very long absence cannot overflow the integer.
    // With an interval of 600 seconds, 1500 elapsed seconds give 2.5, cut to 2 lives.
    const int earned = static_cast<int>(std::min<double>(elapsed / interval, energyData->maxEnergyAmount));
    if (earned > 0) {
        AddEnergy(earned);
        // Full lives have just cleared the start time. Going on would write one back and start a
        // countdown with nothing to refill.
        if (IsEnergyFull()) return;
        const std::chrono::seconds used(std::lround(interval * earned));
        // Only the intervals paid out are used up: after 1500 seconds at 600 each, the start moves
        // on by 1200 and the other 300 still count.
        StoredTime::Write(LAST_ENERGY_ADDED_TIME, StoredTime::Read(LAST_ENERGY_ADDED_TIME) + used);
    }
    // In the same example 1500 mod 600 is 300, so the countdown starts with 600 - 300 = 300
    // seconds.
    onStartRefillCountdown.Raise(static_cast<float>(interval - std::fmod(elapsed, interval)));
}

void EnergyManager::AddEnergy(int amount) {
    // Anything above the maximum is dropped: 4 lives plus 3 make 5.
    StoreAmount(std::min(std::max(EnergyAmount(), 0) + amount, energyData->maxEnergyAmount));
    if (IsEnergyFull()) EventManager::RaiseOnEnergyFull();
    EventManager::RaiseOnEnergyAmountChange(EnergyAmount());
}

void EnergyManager::UseEnergy(int amount) {
    // Infinite lives end with a full count, so what is stored meanwhile does not matter.
    if (EnergyAmount() < amount || IsInfinite()) return StoreAmount(0);
    StoreAmount(EnergyAmount() - amount);
    EventManager::RaiseOnEnergyAmountChange(EnergyAmount());
    // A further loss during a refill leaves the interval alone, so the time already waited is
    // kept.
    if (!StoredTime::IsSet(LAST_ENERGY_ADDED_TIME)) CheckForEnergy();
}

// Adding the last missing life stops the refill through the full event; otherwise the next
// interval starts from now.
void EnergyManager::OnEnergyFill() {
    AddEnergy(1);
    if (!IsEnergyFull()) CheckForEnergy();
}

void EnergyManager::CheckForEnergy() {
    StoredTime::WriteNow(LAST_ENERGY_ADDED_TIME);
    onStartRefillCountdown.Raise(GetTimeToAddEnergy());
}

void EnergyManager::OnEnergyFull() {
    StoredTime::Clear(LAST_ENERGY_ADDED_TIME);
    StoredTime::Clear(LAST_TIME_CLOSED);
    onStopRefillCountdown.Raise();
}

void EnergyManager::InfiniteLife(float min, float sec) {
    DataManager::SetFloatPrefData(INFINITE_LIFE_MIN, min);
    DataManager::SetFloatPrefData(INFINITE_LIFE_SEC, sec);
    StoredTime::WriteNow(INFINITE_ENERGY_START_TIME);
    // `IsInfinite` asks only whether the key exists, so the text stored under it does not matter.
    DataManager::SetStringPrefData(INFINITE_LIFE, INFINITE_LIFE);
    // Comes last because it reads the length and start stored above to find the time left.
    OnInfiniteLife();
}

void EnergyManager::OnInfiniteLife() {
    // Both countdowns write to the same text, so the refill must stop before the infinite one
    // starts.
    onStopRefillCountdown.Raise();
    const double left = GetInfiniteEnergyTime() - GetTimeFromLastClose();
    // A period that ran out in the meantime is closed here without starting a countdown.
    if (left <= 0) return OnInfiniteLifeComplete();
    onStartInfiniteCountdown.Raise(static_cast<float>(left));
    EventManager::RaiseOnInfiniteLifeStart();
}

void EnergyManager::OnInfiniteLifeComplete() {
    // The flag goes before the events are raised, because the hearts are not redrawn while
    // `IsInfinite` is true.
    DataManager::DeleteKey(INFINITE_LIFE);
    DataManager::DeleteKey(INFINITE_ENERGY_START_TIME);
    Initialize();
    onStopInfiniteCountdown.Raise();
    EventManager::RaiseOnInfiniteLifeOver();
    EventManager::RaiseOnEnergyFull();
    EventManager::RaiseOnEnergyAmountChange(EnergyAmount());
}

float EnergyManager::GetTimeToAddEnergy() const {
    return static_cast<float>(energyData->timeToReloadMinute * 60 + energyData->timeToReloadSecond);
}

double EnergyManager::GetTimeFromLastAdded() const { return StoredTime::SecondsSince(LAST_ENERGY_ADDED_TIME); }

float EnergyManager::GetInfiniteEnergyTime() const {
    return DataManager::GetFloatPrefData(INFINITE_LIFE_MIN) * 60 + DataManager::GetFloatPrefData(INFINITE_LIFE_SEC);
}

double EnergyManager::GetTimeFromLastClose() const {
    const double seconds = StoredTime::SecondsSince(INFINITE_ENERGY_START_TIME);
    if (seconds >= 0) return seconds;
    // A period that begins later than now would give infinite lives until then. It begins now instead.
    DataManager::KeepDamaged(INFINITE_ENERGY_START_TIME);
    StoredTime::WriteNow(INFINITE_ENERGY_START_TIME);
    return 0;
}
