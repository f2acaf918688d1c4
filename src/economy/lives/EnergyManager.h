#pragma once

#include "engine/scene/Component.h"

/// How many lives there are and how fast they come back.
class EnergyConfig final : public DataAsset {
public:
    int timeToReloadMinute = 0;
    int timeToReloadSecond = 0;
    int maxEnergyAmount = 0;

    void Describe(Fields& fields) override;

protected:
    void Validate() override;
};

/// The rules of lives. The stored settings are the only truth: the map's countdowns merely show the time left and
/// call back when it is up, and every opening of the map works the state out anew.
class EnergyManager final : public Component {
public:
    static inline Ref<EnergyManager> Instance;

    /// What the lives view is asked to do with its two countdowns, in seconds. The end of the one calls
    /// `OnEnergyFill`, that of the other `OnInfiniteLifeComplete`.
    static inline Signal<float> onStartRefillCountdown;
    static inline Signal<> onStopRefillCountdown;
    static inline Signal<float> onStartInfiniteCountdown;
    static inline Signal<> onStopInfiniteCountdown;

    Ref<EnergyConfig> energyData;
    /// The last shift cost a life, which the map has yet to take.
    bool isEnergyLost = false;

    static int EnergyAmount();
    static bool IsInfinite();
    bool IsEnergyFull() const;

    /// Stores full lives, with no refill under way.
    void Initialize();
    /// Brings lives up to date when the map opens.
    void OnReset();
    void AddEnergy(int amount);
    void UseEnergy(int amount);
    /// A refill interval is over.
    void OnEnergyFill();

    /// Starts a period of infinite lives from now, in place of any that runs.
    void InfiniteLife(float min, float sec);
    void OnInfiniteLifeComplete();

    /// All in seconds: the refill interval, how much of it has passed, the infinite period, how much of that has.
    float GetTimeToAddEnergy() const;
    double GetTimeFromLastAdded() const;
    float GetInfiniteEnergyTime() const;
    double GetTimeFromLastClose() const;

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    void CheckForCanAdd();
    void CheckForEnergy();
    void OnEnergyFull();
    void OnInfiniteLife();
};
