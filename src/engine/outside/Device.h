#pragma once

#include <string>

/// What the game may ask of the machine it runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void KeepScreenAwake() = 0;
    /// Opens an http, https or market link; any other is refused.
    virtual bool OpenLink(const std::string& link) = 0;
};
