/*
 * Feeds hand-made SDL events to TranslateInput and checks which become an InputEvent and which
 * give an empty optional.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/video/SdlInput.h"

namespace {

std::optional<InputEvent> KeyPress(SDL_Keycode code, bool repeats = false) {
    return TranslateInput(
        {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = repeats, .keysym = {.sym = code}}});
}

std::optional<InputEvent> Press(Uint32 device, Uint8 button) {
    return TranslateInput(
        {.button = {
             .type = SDL_MOUSEBUTTONDOWN, .which = device, .button = button, .state = SDL_PRESSED, .x = 3, .y = 4}});
}

TEST(SdlInput, TheBackKeyIsEscapeAndAHeldKeyIsPressedOnce) {
    EXPECT_EQ(KeyPress(SDLK_AC_BACK).value().key, Key::ESCAPE);
    EXPECT_EQ(KeyPress(SDLK_q).value().key, Key::Q);
    // A repeat yields no event, or holding a key would count as many presses.
    EXPECT_FALSE(KeyPress(SDLK_ESCAPE, true));
}

TEST(SdlInput, AFingerIsThePointerAndTheRightButtonIsNot) {
    // SDL marks the mouse events that it makes from touches with this device id.
    EXPECT_EQ(Press(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT).value().position, Vec2(3, 4));
    EXPECT_FALSE(Press(0, SDL_BUTTON_RIGHT));
}

}  // namespace
