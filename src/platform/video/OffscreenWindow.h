#pragma once

#include "platform/video/Renderer.h"

/// Draws exactly as the game's window does, on a machine that need have no display.
class OffscreenWindow {
public:
    explicit OffscreenWindow(Vec2 pixels);

    Screenshot Draw(const DrawList& list);
    size_t TextureBytes() { return renderer.TextureBytes(); }

private:
    SdlSubsystem video;
    SdlPtr<SDL_Window> window;
    Renderer renderer;
};
