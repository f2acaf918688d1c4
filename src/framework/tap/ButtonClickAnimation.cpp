/*
 * Tells a tap from a drag when the pointer is released, then runs the bounce as a routine and
 * fires the bound action at its start or its end. The companion component switches the button off
 * after a click and on again when it is enabled.
 */
#include "framework/tap/ButtonClickAnimation.h"

#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENTS(ButtonClickAnimation, ButtonClickOnce);

void ButtonClickAnimation::Describe(Fields& fields) {
    DescribeSqueeze(fields);
    FIELDS(me, speed, reanimateOnPress, execute, executeAfterAnimation, difference, onClicked);
    OPERATION(Play);
}

void ButtonClickAnimation::OnPointerUp() {
    const Vec2 mouseStartPos = Input::PressPosition();
    // A movement of exactly `difference` still counts as a tap.
    if (Distance(mouseStartPos, Input::PointerPosition()) <= difference) Play();
}

void ButtonClickAnimation::Play() {
    // Without `reanimateOnPress`, a tap during a bounce is dropped together with its action.
    if (bounce.IsRunning() && !reanimateOnPress) return;
    if (!me) me = &Object();
    bounce.Stop();
    // The action may switch the object off, which must not leave it caught in the first frame of a bounce.
    if (!executeAfterAnimation) Fire();
    bounce = StartRoutine(Bounce());
}

Routine ButtonClickAnimation::Bounce() {
    co_await Progress(speed, [this](float t) { me->SetLocalScale(SizeAt(t)); });
    if (executeAfterAnimation) Fire();
}

void ButtonClickAnimation::Fire() {
    // Looked up at the moment of firing, so a button disabled during the bounce stops a delayed
    // action.
    const Ref<Button> button = GetComponent<Button>();
    if (execute && button && button->interactable) onClicked.Invoke();
}

void ButtonClickOnce::Describe(Fields& fields) { OPERATION(DisableButton); }

void ButtonClickOnce::OnEnable() { GetComponent<Button>()->interactable = true; }

void ButtonClickOnce::DisableButton() { GetComponent<Button>()->interactable = false; }
