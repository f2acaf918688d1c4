#pragma once

#include <vector>

#include "play/kitchen/FoodItem.h"
#include "stations/brewed/BrewedDish.h"
#include "stations/brewed/BrewingDispenser.h"

class ParticleEffect;
class TeaDispenser;

/// A place for a cup of tea, which steams once it is ready (its content says so in cues). It makes no sound, and
/// pulses as a whole.
class TeaDish final : public BrewedDish {
public:
    Ref<TeaDispenser> teaDispenser;
    Ref<ParticleEffect> teaSmoke;

    BrewingDispenser& Holder() const override;
    void ServeOnTeaDish(FoodItem& tea) { ServeOnColaDish(tea); }
    void OnClicked() override;

    void Describe(Fields& fields) override;

protected:
    void Place(FoodItem& tea) override { ServeOnTeaDish(tea); }
    /// The cup pulses before the cues run.
    void StopEffects() override;
};

class TeaDispenser final : public BrewingDispenser {
public:
    std::vector<Ref<TeaDish>> teaDishes;

    DishRow Dishes() const override { return {teaDishes.begin(), teaDishes.end()}; }

    void Describe(Fields& fields) override;
};
