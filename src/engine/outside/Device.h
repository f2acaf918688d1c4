#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/outside/Links.h"
#include "engine/scene/Signal.h"

/// What the game may ask of the machine it runs on.
class Device {
public:
    /// Raised with true when the game is minimised or sent to the background, and with false when it is back.
    static inline Signal<bool> onPause;

    virtual ~Device() = default;

    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void KeepScreenAwake() = 0;
    /// Opens an http, https or market link. Any other is refused here, whatever the machine would make of it.
    bool OpenLink(const std::string& link) {
        if (IsSafeLink(link)) return OpenPage(link);
        Log::Warning("refused to open the link {}", link);
        return false;
    }
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Typed text reaches the game only while this is on; otherwise letters are keys.
    virtual void SetTextInput(bool isOn) = 0;

protected:
    /// Only ever given a link that `IsSafeLink` accepts.
    virtual bool OpenPage(const std::string& link) = 0;
};
