/*
 * Draws the dosa on the griddle as the cooking cues arrive. A start puts the raw picture there and
 * runs a routine that moves the material's fill over the cook time. Cooked and burnt stop that
 * routine and put a full picture in its place, while binning and serving clear the griddle. Each
 * cue goes to CueFX first.
 */
#include "stations/dosa/Dosa.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/draw/Material.h"
#include "engine/draw/SpriteRenderer.h"
#include "framework/motion/ItemAnimation.h"
#include "framework/tint/ColorLerpWithMainParent.h"

REGISTER_COMPONENTS(DosaCookingToolFx);
// A rice and lentil crepe, cooked and served as the standard stations do; the dosa plate hides its own plate.
REGISTER_COMPONENTS_AS(StandardDish, Dosa);
REGISTER_COMPONENTS_AS(RawFoodContainer, DosaBatterContainer);
REGISTER_COMPONENTS_AS(StandardCookingTool, DosaMaker);
REGISTER_COMPONENTS_AS(PlateHidingServingPlate, DosaPlate);

void DosaCookingToolFx::Describe(Fields& fields) {
    CueFX::Describe(fields);
    REQUIRED_FIELDS(dosaMaterial, cookingDosa, fillCurve, rawDosa, cookedDosa, burntSprite, cookingSmoke, burnSmoke);
    FIELDS(fill);
}

void DosaCookingToolFx::OnCookingStart(float cookTime, Eatable& foodItem) {
    CueFX::OnCookingStart(cookTime, foodItem);
    cookingDosa->GetComponent<SpriteRenderer>()->sprite = rawDosa;
    // A burnt dosa turns the colour cycle on, so the next one has to begin with it off.
    SetColourCycle(false);
    StartCookingRawDosa(cookTime);
}

void DosaCookingToolFx::OnCooked(float burnTime) {
    CueFX::OnCooked(burnTime);
    // Stopping comes first because it hides the dosa and takes the fill back to its start; after
    // ShowDosa it would wipe the finished picture off the griddle.
    StopCookingRawDosa();
    ShowDosa(cookedDosa, false);
}

void DosaCookingToolFx::OnBurnt() {
    CueFX::OnBurnt();
    StopCookingRawDosa();
    ShowDosa(burntSprite, true);
}

void DosaCookingToolFx::OnThrowInDustbinFx() {
    CueFX::OnThrowInDustbinFx();
    StopCookingRawDosa();
    SetColourCycle(false);
}

void DosaCookingToolFx::OnItemPlateServed() {
    CueFX::OnItemPlateServed();
    StopCookingRawDosa();
    SetColourCycle(false);
}

void DosaCookingToolFx::StartCookingRawDosa(float time) {
    cookingDosa->SetActive(true);
    // An earlier spread that is still running would write the same fill as the new one.
    StopAllRoutines();
    StartRoutine(CookDosa(time));
}

void DosaCookingToolFx::StopCookingRawDosa() {
    StopAllRoutines();
    SetFill(0);
    cookingDosa->SetActive(false);
}

Routine DosaCookingToolFx::CookDosa(float time) {
    // The batter has spread completely when the cook time is over, and not before.
    co_await Progress(time, [this](float share) { SetFill(share); });
}

void DosaCookingToolFx::SetFill(float share) {
    // The clamp keeps a curve that overshoots within the range. With fill (0.2, 0.8), a curve
    // value of 0.5 gives 0.5, while 1.2 counts as 1 and gives 0.8.
    dosaMaterial->SetFloat(Material::FILL,
                           fill.x + (fill.y - fill.x) * std::clamp(fillCurve.Evaluate(share), 0.f, 1.f));
}

void DosaCookingToolFx::ShowDosa(Sprite picture, bool burning) {
    dosaMaterial->SetFloat(Material::FILL, fill.y);
    cookingDosa->SetActive(true);
    cookingDosa->GetComponent<SpriteRenderer>()->sprite = std::move(picture);
    if (const Ref<ItemAnimation> animation = cookingDosa->GetComponent<ItemAnimation>()) animation->SetEnabled(true);
    SetColourCycle(burning);
}

void DosaCookingToolFx::SetColourCycle(bool on) {
    if (const Ref<ColorLerpWithMainParent> colour = cookingDosa->GetComponent<ColorLerpWithMainParent>()) {
        colour->SetEnabled(on);
    }
}
