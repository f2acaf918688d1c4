#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/time/Countdown.h"

class Button;
class ParticleEffect;
class Text;

/// The map's hearts and their timer. When the map opens it takes the life that the last shift cost, and then has
/// `EnergyManager` catch up on the time away.
class EnergySystemUIManager final : public Component {
public:
    static inline Ref<EnergySystemUIManager> Instance;

    std::vector<Ref<SceneObject>> lifeHearts;
    /// One for each heart.
    std::vector<Ref<ParticleEffect>> effectHeartBroke;
    Ref<SceneObject> lifeCounterPanel;
    Ref<SceneObject> infiniteLifeBar;
    Ref<Text> lifeTimeLeftText;
    Ref<Button> noLifeAvailableButton;
    /// Shows while that button can be pressed.
    Ref<SceneObject> refillHint;

    void CheckLifeStatus();
    /// Counts down to the next life.
    void Regenration(float second);
    void StartInfiniteTimer(float second);
    void StopRegularTime() { regularTimer.Stop(); }
    void StopInfiniteTime() { infinitetime.Stop(); }
    void UpdateTimertext(float second);
    void OnNoLifeAvailable();

    // For the developer panel.
    void OnAddButtonClock();
    void OnUseButtonClick();
    void InfiniteLifeClick();
    void OnDeactivateInfiniteLife();

    void Describe(Fields& fields) override;

protected:
    void Validate() override;
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void Start() override { CheckLifeStatus(); }

private:
    Routine AnimateHeartBroke(float time, int index);
    void OnAmountChange(int amount);
    void OnEnergyFull();
    void OnInfiniteLife();
    void OnfiniteLifeOver();
    /// Both countdowns show the time that will be left when the second is over.
    Countdown::Tick TimerWriter();
    void OfferRefill(bool isOffered);

    Countdown regularTimer;
    Countdown infinitetime;
};
