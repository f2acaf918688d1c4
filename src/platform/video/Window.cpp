/*
 * Opens the game's window and gathers what SDL reports into one list of engine events per `Poll`.
 * An SDL event first changes the window's own state, such as closed, away or full screen, and is
 * then translated, with its position scaled from points to pixels. While the window is away,
 * `Poll` sleeps until an event comes. `Show` draws a list and presents it, on a renderer that
 * waits for the display.
 */
#include "platform/video/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/draw/Camera.h"
#include "engine/outside/ResourceSource.h"
#include "platform/video/Png.h"
#include "platform/video/SdlInput.h"

namespace {

constexpr const char* ICON = "textures/app-0.png";
constexpr float SHARE_OF_DESKTOP = 0.85f;

SdlSubsystem StartVideo() {
    // The hints come before the video subsystem starts, as SDL reads some of them only then.
    SDL_SetHint(SDL_HINT_APP_NAME, "Pantry Bloom");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // The back button then arrives as a key, which the input translation can use, instead of
    // leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

/// With no display SDL falls back on a driver that shows nothing, which will do only when it was asked for.
bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string_view name = driver;
    // Any driver will do when the environment names one.
    return SDL_getenv("SDL_VIDEODRIVER") || (name != "offscreen" && name != "dummy" && name != "evdev");
}

Vec2 ComfortableSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::REFERENCE_SIZE / 2.f;
    // The smaller ratio keeps the reference shape and fits it both ways: a usable desktop of 2000
    // by 1000 allows 1700 by 850 at most.
    const Vec2 fit = Vec2(desktop.w, desktop.h) * SHARE_OF_DESKTOP / Screen::REFERENCE_SIZE;
    return Screen::REFERENCE_SIZE * std::min(fit.x, fit.y);
}

SdlPtr<SDL_Window> OpenWindow(std::optional<Vec2> wantedSize, bool fullScreen) {
    if (!HasDisplay()) throw std::runtime_error("there is no display to open a window on");
    const Vec2 size = wantedSize ? *wantedSize : ComfortableSize();
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SdlPtr<SDL_Window> window(SDL_CreateWindow("Pantry Bloom", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               static_cast<int>(size.x), static_cast<int>(size.y), flags));
    if (!window) ThrowSdlError("cannot open a window");
    return window;
}

}  // namespace

Window::Window(const ResourceSource& resources, std::optional<Vec2> size, bool fullScreen)
    : video(StartVideo()), window(OpenWindow(size, fullScreen)), renderer(*window, true) {
    // SDL copies the icon, so the picture may go at once. A missing icon is passed over, but a
    // broken one throws out of the constructor.
    if (resources.Has(ICON)) SDL_SetWindowIcon(window.get(), ReadPng(resources, ICON).get());
    // Or an input method would take the letter keys for itself.
    SDL_StopTextInput();
}

const std::vector<InputEvent>& Window::Poll() {
    input.clear();
    // Given no event to fill, SDL leaves the one it waited for in the queue, and the loop below
    // handles it.
    if (isAway) SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    return input;
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: isClosed = true; break;
        case SDL_APP_WILLENTERBACKGROUND: isAway = true; break;
        case SDL_APP_DIDENTERFOREGROUND: isAway = false; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
        // The textures' contents are lost with the device, so the next draw has to upload them
        // afresh.
        case SDL_RENDER_DEVICE_RESET: renderer.ReleaseTextures(); break;
        case SDL_KEYDOWN:
            // The translation below has no key for F11 and drops it, so the engine does not see
            // it.
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) ToggleFullScreen();
            break;
    }
    if (std::optional<InputEvent> translated = TranslateInput(event)) {
        // In a window 1280 points wide that has 2560 pixels, a pointer at 100 lands at 200.
        translated->position *= PixelsPerPoint();
        input.push_back(*translated);
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: isAway = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED: isAway = false; break;
    }
}

void Window::ToggleFullScreen() {
    // The desktop kind of full screen includes this bit, so the test finds either kind.
    const bool isFullScreen = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window.get(), isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Vec2 Window::PixelsPerPoint() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    // At least 1, so that a window with no size does not divide by zero.
    return Size() / Vec2(std::max(width, 1), std::max(height, 1));
}

void Window::Show(const DrawList& picture) {
    renderer.Draw(picture);
    renderer.Present();
}

void Window::KeepScreenAwake() { SDL_DisableScreenSaver(); }

bool Window::OpenPage(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) == 0) return true;
    Log::Warning("cannot open the link {}", link);
    return false;
}

std::string Window::Clipboard() const {
    // SDL allocates the text, so SDL_free has to release it.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void Window::SetTextInput(bool isOn) { isOn ? SDL_StartTextInput() : SDL_StopTextInput(); }
