#pragma once

#include "engine/draw/Sprite.h"
#include "play/kitchen/ServingPlate.h"
#include "stations/cues/CueFX.h"
#include "stations/standard/RawFoodContainer.h"
#include "stations/standard/StandardCookingTool.h"
#include "stations/standard/StandardDish.h"

class SpriteRenderer;

/// The waffle iron: shut and quiet while the waffle cooks, open and steaming once it is done. Its content says what
/// each part does when.
class WaffleMakerFx final : public CueFX {
public:
    Ref<ParticleEffect> ovenOpenSmoke;
    Ref<ParticleEffect> ovenCookingSmoke;
    Ref<ParticleEffect> ovenBurningSmoke;
    Ref<SpriteRenderer> ovenDoorSpriteRenderer;
    Sprite doorOpenSprite;
    Sprite doorClosedSprite;

    void SetDoorImage(Sprite sprite);
    /// Fills the references from the children that have the usual names.
    void SetReferences();

    void Describe(Fields& fields) override;
};
