/*
 * Turns SDL's events into the engine's and keeps no state between them. `TranslateInput` chooses a
 * helper by the event's type and passes on what it gives. An empty result means that the engine
 * gets nothing, as with other mouse buttons, unmapped keys and key repeats.
 */
#include "platform/video/SdlInput.h"

#include <SDL.h>

namespace {

using Kind = InputEvent::Kind;

// Relies on the engine's letters, and its F1 to F4, being numbered in a row as SDL's are: SDLK_c -
// SDLK_a is 2, so it becomes the key two steps after Key::A.
Key KeyAfter(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

Key KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return KeyAfter(Key::A, code - SDLK_a);
    if (code >= SDLK_F1 && code <= SDLK_F4) return KeyAfter(Key::F1, code - SDLK_F1);
    switch (code) {
        case SDLK_ESCAPE:
        // Android's back button acts as Escape.
        case SDLK_AC_BACK: return Key::ESCAPE;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::ENTER;
        case SDLK_SPACE: return Key::SPACE;
        case SDLK_TAB: return Key::TAB;
        case SDLK_BACKSPACE: return Key::BACKSPACE;
        case SDLK_LEFT: return Key::LEFT;
        case SDLK_RIGHT: return Key::RIGHT;
        case SDLK_UP: return Key::UP;
        case SDLK_DOWN: return Key::DOWN;
        default: return Key::NONE;
    }
}

std::optional<InputEvent> FromButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return std::nullopt;
    return InputEvent{event.state == SDL_PRESSED ? Kind::POINTER_DOWN : Kind::POINTER_UP, Vec2(event.x, event.y)};
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym.sym);
    // A held key gives one KEY_DOWN, then nothing until its KEY_UP.
    if (key == Key::NONE || event.repeat) return std::nullopt;
    return InputEvent{.kind = event.state == SDL_PRESSED ? Kind::KEY_DOWN : Kind::KEY_UP, .key = key};
}

InputEvent FromWheel(const SDL_MouseWheelEvent& event) {
    // The precise value keeps the fractions of a step that touchpads and smooth wheels report.
    return {.kind = Kind::WHEEL, .position = Vec2(event.mouseX, event.mouseY), .wheel = event.preciseY};
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return InputEvent{Kind::POINTER_MOVE, Vec2(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FromButton(event.button);
        case SDL_MOUSEWHEEL: return FromWheel(event.wheel);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FromKey(event.key);
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::TEXT, .text = event.text.text};
        default: return std::nullopt;
    }
}
