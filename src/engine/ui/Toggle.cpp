/*
 * A tap goes through `SetIsOn`, which ignores an unchanged state, updates the graphic, and raises
 * the event last, so that listeners find the new state.
 */
#include "engine/ui/Toggle.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(Toggle);

void Toggle::Describe(Fields& fields) {
    TapArea::Describe(fields);
    FIELDS(isOn, graphic, interactable, onValueChanged);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke();
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    if (graphic) graphic->SetActive(on);
}

void Toggle::OnPointerClick() {
    if (interactable) SetIsOn(!isOn);
}
