#include "engine/ui/Button.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(Button);

void Button::Describe(Fields& fields) {
    TapArea::Describe(fields);
    FIELDS(onClick, interactable, image, pressedSprite, disabledSprite, face, pressedScale);
}

void Button::OnPointerClick() {
    if (interactable) onClick.Invoke();
}

void Button::OnDisable() {
    isHeld = false;
    ShowState();
}

void Button::ShowState() {
    const bool isPressed = isHeld && interactable;
    if (face && isPressed != showsPressed) face->SetLocalScale(isPressed ? pressedScale : 1);
    showsPressed = isPressed;
    if (!image) return;

    // The game may change the image's sprite at any time; whatever this button did not put there is the image's own.
    if (!shownInstead || image->sprite != shownInstead) ownSprite = image->sprite;
    shownInstead = !interactable ? disabledSprite : isPressed ? pressedSprite : Sprite();
    image->sprite = shownInstead ? shownInstead : ownSprite;
}
