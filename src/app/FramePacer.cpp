#include "app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

using namespace std::chrono;

float FramePacer::NextFrame(int framesPerSecond) {
    std::this_thread::sleep_until(due);
    const auto now = steady_clock::now();
    // Counted from when this frame was due, so that oversleeping does not add up; a late frame earns no early ones.
    due = std::max(due + nanoseconds(1s) / std::max(framesPerSecond, 1), now);
    return duration<float>(now - std::exchange(lastFrame, now)).count();
}
