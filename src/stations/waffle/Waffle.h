#pragma once

#include "play/kitchen/ServingPlate.h"
#include "stations/standard/OvenFx.h"
#include "stations/standard/RawFoodContainer.h"
#include "stations/standard/StandardCookingTool.h"
#include "stations/standard/StandardDish.h"

/// The waffle iron: shut and quiet while the waffle cooks, open and steaming once it is done. Its content says what
/// each part but the lid does when.
class WaffleMakerFx final : public DoorFx {
public:
    Ref<ParticleEffect> ovenOpenSmoke;
    Ref<ParticleEffect> ovenCookingSmoke;
    Ref<ParticleEffect> ovenBurningSmoke;

    /// Fills the references from the children that have the usual names.
    void SetReferences();

    void Describe(Fields& fields) override;

protected:
    bool OpensWhenCooked() const override { return true; }
};
