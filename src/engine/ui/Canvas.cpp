/*
 * Fits a canvas to the screen view, and lets canvas groups pass fading and tap rules down by
 * narrowing inherited values.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Fields.h"
#include "engine/draw/Camera.h"

REGISTER_COMPONENTS(Canvas, CanvasGroup);

void Canvas::Describe(Fields& fields) { FIELDS(sortingOrder, fitsScreen); }

void Canvas::Fit() {
    const SceneObject* parent = Object().Parent();
    if (!fitsScreen || (parent && parent->LocalToWorld().IsFlat())) return;
    const Rect view = Screen::View();
    Object().SetSize(Screen::CanvasSize());
    Object().SetPosition(view.Centre());
    // Cancels the parent's scale: a view 20 wide, a canvas size of 1000 and a parent scale of 2
    // give 0.01.
    Object().SetLocalScale(view.Size() / Screen::CanvasSize() / (parent ? parent->WorldScale() : Vec2(1)));
}

void CanvasGroup::Describe(Fields& fields) { FIELDS(alpha, takesTaps, interactable); }

void CanvasGroup::Affect(Inherited& inherited) {
    inherited.alpha *= Clamp01(alpha);
    inherited.takesTaps &= takesTaps;
    inherited.answersTaps &= interactable;
}
