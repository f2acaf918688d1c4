#pragma once

#include "engine/scene/Event.h"
#include "framework/motion/ItemAnimation.h"

/// Bounces an interface element that is tapped, not dragged, and fires its action before or after the bounce.
class ButtonClickAnimation final : public Component, public Squeeze {
public:
    /// Its own object unless set.
    Ref<SceneObject> me;
    /// Seconds a bounce.
    float speed = 0;
    bool reanimateOnPress = true;
    bool execute = true;
    bool executeAfterAnimation = false;
    /// How many pixels the pointer may move in a tap.
    float difference = 10;
    /// Fires only while the object has an interactable button.
    Event onClicked;

    void Play();

    void Describe(Fields& fields) override;

protected:
    void OnPointerUp() override;

private:
    Routine Bounce();
    void Fire();

    RoutineHandle bounce;
};

/// Lets the button on its object be pressed once a showing; its click is bound to `DisableButton`.
class ButtonClickOnce final : public Component {
public:
    void DisableButton();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
};
