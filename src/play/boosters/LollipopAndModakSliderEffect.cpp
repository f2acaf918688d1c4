/*
 * Keeps the chosen icon at the point of the patience bar that matches its fill, for as long as one
 * is shown.
 */
#include "play/boosters/LollipopAndModakSliderEffect.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENTS(LollipopAndModakSliderEffect);

void LollipopAndModakSliderEffect::Describe(Fields& fields) {
    REQUIRED_FIELDS(fillImage, point1, point2, modak, lollipop);
}

void LollipopAndModakSliderEffect::Show(SceneObject* icon) {
    objectToLerp = icon;
    activate = icon != nullptr;
    modak->SetActive(icon == modak);
    // With a null icon both are switched off, and Update returns before it touches objectToLerp.
    lollipop->SetActive(icon == lollipop);
    // Places the icon at once instead of leaving it at its old spot until the next frame.
    Update();
}

void LollipopAndModakSliderEffect::Update() {
    if (!activate) return;
    objectToLerp->SetLocalPosition(Lerp(point1->LocalPosition(), point2->LocalPosition(), fillImage->fillAmount));
}
