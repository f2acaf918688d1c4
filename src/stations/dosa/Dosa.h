#pragma once

#include "engine/core/Curve.h"
#include "engine/draw/Sprite.h"
#include "stations/cues/CueFX.h"
#include "stations/standard/PlateHidingServingPlate.h"
#include "stations/standard/RawFoodContainer.h"
#include "stations/standard/StandardCookingTool.h"
#include "stations/standard/StandardDish.h"

class Material;
class ParticleEffect;

/// The griddle's own picture of the dosa, in which the batter spreads over the cook time; the dosa's picture is hidden
/// while it lies there. Smoke and the dosa's burn colour are cues of its content.
class DosaCookingToolFx final : public CueFX {
public:
    /// Its `Material::FILL` says how far the batter has spread.
    Ref<Material> dosaMaterial;
    /// Carries a sprite renderer, an `ItemAnimation` and a `ColorLerpWithMainParent`.
    Ref<SceneObject> cookingDosa;
    /// The fill of raw batter (x) and of a finished dosa (y).
    Vec2 fill{0, 1};
    /// How far the batter has spread, from 0 to 1, over the share of the cook time that has passed.
    Curve fillCurve;
    Sprite rawDosa;
    Sprite cookedDosa;
    Sprite burntSprite;
    Ref<ParticleEffect> cookingSmoke;
    Ref<ParticleEffect> burnSmoke;

    void OnCookingStart(float cookTime, Eatable& foodItem) override;
    void OnCooked(float burnTime) override;
    void OnBurnt() override;
    void OnThrowInDustbinFx() override;
    void OnItemPlateServed() override;

    void StartCookingRawDosa(float time);
    void StopCookingRawDosa();

    void Describe(Fields& fields) override;

private:
    Routine CookDosa(float time);
    void SetFill(float share);
    /// Puts the finished dosa on the griddle with that picture, with a pulse, taking the burn colour or not.
    void ShowDosa(Sprite picture, bool burning);
    void SetColourCycle(bool on);
};
