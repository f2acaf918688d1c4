#pragma once

#include <vector>

#include "stations/mixer/MixerFx.h"

class ItemAnimation;
class SpriteRenderer;

/// The cream in the machine's hopper, in the flavour of the raw cream's upgrade level, and the cone that waits below.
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

    void OnCookingStart(float cookTime, Eatable& foodItem) override;
    void OnCooked(float burnTime) override;
    void OnBurnt() override;
    void OnThrowInDustbinFx() override;
    void OnItemPlateServed() override;

    void SetColroFromUpgrade(int index);
    void PlaySqueezeAnimation();
    /// An authoring aid: fills the references from the names of its children.
    void AutoAssign();

    void Describe(Fields& fields) override;

protected:
    void Start() override;
};
