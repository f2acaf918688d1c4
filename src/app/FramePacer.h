#pragma once

#include <chrono>

/// Times the frames, and holds them to the target rate where waiting for the display does not.
class FramePacer {
public:
    /// Sleeps until a frame is due, and answers with the seconds since the one before.
    float NextFrame(int framesPerSecond);
    /// Forgets the time since the last frame.
    void Restart() { lastFrame = due = std::chrono::steady_clock::now(); }

private:
    std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point due = lastFrame;
};
