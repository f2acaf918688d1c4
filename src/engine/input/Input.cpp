/*
 * Turns the queued events into the state that the game reads during a frame, and sends presses to
 * the components of the object under the pointer. What is held outlasts the frame, while what went
 * down or up is cleared at its start.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Scheduler.h"

Vec2 Input::PointerWorldPosition() { return Screen::ToWorld(PointerPosition()); }

void Input::BeginFrame() {
    wentDown = wentUp = false;
    wheel = 0;
    typed.clear();
    keysDown.reset();
    const SceneObject* modal = Scheduler::Current().Modal();
    for (const InputEvent& event : queue) {
        Handle(event);
        // The tap that closes a dialog, and whatever came with it, is not the game's to see.
        if (modal && modal != Scheduler::Current().Modal()) {
            // `modal` stays the dialog from before the queue, so this also wipes whatever later
            // events of the same queue add.
            wentDown = wentUp = false;
            typed.clear();
            keysDown.reset();
        }
    }
    queue.clear();
}

void Input::Handle(const InputEvent& event) {
    using enum InputEvent::Kind;
    // Comes first, since `Press` and `Release` look for their target at `position`.
    if (event.kind == POINTER_DOWN || event.kind == POINTER_MOVE || event.kind == POINTER_UP) position = event.position;
    const auto key = static_cast<size_t>(event.key);
    switch (event.kind) {
        case POINTER_DOWN: return Press();
        case POINTER_UP: return Release();
        case POINTER_MOVE: break;
        case WHEEL: wheel += event.wheel; break;
        // Kept apart from `keysHeld`, so that a key pressed and let go within one frame still
        // counts as down.
        case KEY_DOWN: keysDown[key] = keysHeld[key] = true; break;
        case KEY_UP: keysHeld[key] = false; break;
        case TEXT: typed += event.text; break;
    }
}

void Input::Press() {
    if (isHeld) return;
    // Set before anything is told of the press, so that a listener's `CancelClick` is not
    // overwritten.
    wentDown = isHeld = mayClick = true;
    pressPosition = position;
    pressed = Engine::Current().TargetAt(position);
    onPress.Raise(pressed);
    Send(pressed, &Component::OnPointerDown);
}

void Input::Release() {
    if (!isHeld) return;
    isHeld = false;
    wentUp = true;
    // Settled before `OnPointerUp` runs, as that may change what lies under the pointer.
    const bool isClick = mayClick && pressed && Engine::Current().TargetAt(position) == pressed;
    Send(pressed, &Component::OnPointerUp);
    if (isClick) Send(pressed, &Component::OnPointerClick);
}

void Input::Send(SceneObject* target, void (Component::*step)()) {
    // The size is read afresh each round, as a step may change the list.
    for (size_t i = 0; target && i < target->Components().size(); ++i) {
        Component& component = *target->Components()[i];
        if (component.live) Scheduler::Guarded(component, [&] { (component.*step)(); });
    }
}
