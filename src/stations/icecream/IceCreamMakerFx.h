#pragma once

#include <vector>

#include "stations/mixer/MixerFx.h"

class ItemAnimation;
class SpriteRenderer;

/// The cream in the machine's hopper, in the flavour of the raw cream's upgrade level, and the cone that waits below.
/// Its content says what the rest does when.
class IceCreamMakerFx final : public MixerFx {
public:
    Ref<SceneObject> stillCream;
    Ref<SceneObject> waveCream;
    Ref<ItemAnimation> machine;
    /// The empty cone.
    Ref<SpriteRenderer> iceCreamGlassSprite;
    /// The thread of cream that hangs from the nozzle until the machine is first used, and what draws it.
    Ref<SceneObject> lineRenderer;
    Ref<SpriteRenderer> lineMaterial;
    /// One entry for each upgrade level.
    std::vector<Color> iceCreamColors;
    std::vector<Sprite> iceCreamLineSprites;

    void SetColroFromUpgrade(int index);
    /// The machine squeezes with the ice cream.
    void PlaySqueezeAnimation() override;
    /// An authoring aid: fills the references from the names of its children.
    void AutoAssign();

    void Describe(Fields& fields) override;

protected:
    void Start() override;
};
