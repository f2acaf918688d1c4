#pragma once

#include <optional>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/outside/Device.h"
#include "platform/video/Renderer.h"

class ResourceSource;
union SDL_Event;

/// The game's window on the desktop, and what the player does in it.
class Window final : public Device {
public:
    /// Without a size it takes most of the desktop. Throws when there is no display.
    Window(const ResourceSource& resources, std::optional<Vec2> size, bool fullScreen);

    /// The input since the last call. While the window is away, this sleeps until something happens to it.
    const std::vector<InputEvent>& Poll();
    bool IsClosed() const { return isClosed; }
    /// Minimised, or sent to the background.
    bool IsAway() const { return isAway; }

    Vec2 Size() const { return renderer.Size(); }
    void Show(const DrawList& picture);
    int TargetFrameRate() const { return targetFrameRate; }

    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void KeepScreenAwake() override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void SetTextInput(bool isOn) override;

protected:
    bool OpenPage(const std::string& link) override;

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void ToggleFullScreen();
    Vec2 PixelsPerPoint() const;

    SdlSubsystem video;
    SdlPtr<SDL_Window> window;
    Renderer renderer;
    std::vector<InputEvent> input;
    int targetFrameRate = 60;
    bool isClosed = false;
    bool isAway = false;
};
