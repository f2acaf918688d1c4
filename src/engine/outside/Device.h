#pragma once

#include <string>

#include "engine/scene/Signal.h"

/// What the game may ask of the machine it runs on.
class Device {
public:
    /// Raised with true when the game is minimised or sent to the background, and with false when it is back.
    static inline Signal<bool> onPause;

    virtual ~Device() = default;

    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void KeepScreenAwake() = 0;
    /// Opens an http, https or market link; any other is refused.
    virtual bool OpenLink(const std::string& link) = 0;
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
};
