#pragma once

#include "engine/input/TapArea.h"
#include "engine/scene/Event.h"
#include "engine/ui/Image.h"

/// A tap area that raises an event when it is clicked, and shows whether it is pressed or out of use.
class Button final : public TapArea {
public:
    Event onClick;
    /// When not, it still shields what lies beneath it.
    bool interactable = true;
    /// Shows the two sprites below, where they are set, in place of its own.
    Ref<Image> image;
    Sprite pressedSprite;
    Sprite disabledSprite;
    /// Shrinks to `pressedScale` while the button is held.
    Ref<SceneObject> face;
    float pressedScale = 0.94f;

    void Describe(Fields& fields) override;

protected:
    void OnPointerDown() override { isHeld = true; }
    void OnPointerUp() override { isHeld = false; }
    void OnPointerClick() override;
    void OnDisable() override;
    void LateUpdate() override { ShowState(); }

private:
    void ShowState();

    bool isHeld = false;
    bool showsPressed = false;
    Sprite ownSprite;
    Sprite shownInstead;
};
