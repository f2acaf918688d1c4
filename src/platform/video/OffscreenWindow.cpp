/*
 * Draws lists into a window on SDL's offscreen driver and captures them without a `Present`, as
 * the capture reads what has been drawn since the last one.
 */
#include "platform/video/OffscreenWindow.h"

#include <SDL.h>

namespace {

SdlSubsystem StartOffscreenVideo() {
    // Set before the video subsystem starts, which picks its driver then; the override priority
    // also beats an SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads SDL's events here, so it must not turn an interrupt into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

SdlPtr<SDL_Window> OpenWindow(Vec2 pixels) {
    SdlPtr<SDL_Window> window(SDL_CreateWindow("", 0, 0, static_cast<int>(pixels.x), static_cast<int>(pixels.y), 0));
    if (!window) ThrowSdlError("cannot draw off screen");
    return window;
}

}  // namespace

OffscreenWindow::OffscreenWindow(Vec2 pixels)
    : video(StartOffscreenVideo()), window(OpenWindow(pixels)), renderer(*window, false) {}

Screenshot OffscreenWindow::Draw(const DrawList& list) {
    renderer.Draw(list);
    return renderer.Capture();
}
