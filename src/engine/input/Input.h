#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/scene/Component.h"

/// The pointer and the keys as of this frame. A press and its release may fall in one frame.
class Input {
public:
    static bool PointerWentDown() { return Current().wentDown; }
    static bool PointerWentUp() { return Current().wentUp; }
    static bool PointerIsHeld() { return Current().isHeld; }
    /// In pixels from the screen's top left.
    static Vec2 PointerPosition() { return Current().position; }
    static Vec2 PointerWorldPosition();
    /// Where the latest press began, in pixels.
    static Vec2 PressPosition() { return Current().pressPosition; }
    /// Whether the pointer is still less than so many pixels from there: a tap, and not a drag.
    static bool IsTap(float tolerance) { return Distance(PointerPosition(), PressPosition()) < tolerance; }
    /// The object that took the latest press.
    static Ref<SceneObject> PressedObject() { return Current().pressed; }
    /// The press that is held will end without a click.
    static void CancelClick() { Current().mayClick = false; }
    static float Wheel() { return Current().wheel; }

    /// What was typed this frame, in UTF-8.
    static const std::string& TypedText() { return Current().typed; }
    /// Raised as a press begins, before the object pressed hears of it.
    static inline Signal<SceneObject*> onPress;

    static bool KeyWentDown(Key key) { return Current().keysDown[static_cast<int>(key)]; }
    static bool KeyIsHeld(Key key) { return Current().keysHeld[static_cast<int>(key)] || KeyWentDown(key); }

private:
    friend class Engine;

    static Input& Current();
    static void Send(SceneObject* target, void (Component::*step)());

    void BeginFrame();
    void Handle(const InputEvent& event);
    void Press();
    void Release();

    std::vector<InputEvent> queue;
    Vec2 position{0};
    Vec2 pressPosition{0};
    Ref<SceneObject> pressed;
    bool wentDown = false;
    bool wentUp = false;
    bool isHeld = false;
    bool mayClick = false;
    float wheel = 0;
    std::string typed;
    std::bitset<KEY_COUNT> keysDown;
    std::bitset<KEY_COUNT> keysHeld;
};
