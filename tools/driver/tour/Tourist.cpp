/*
 * Builds the tour's moves from the driver's waits and taps: Press waits and taps, Choose adds a
 * pause for settling, and Open adds a picture. Pictures go through Look to the camera given at
 * construction.
 */
#include "driver/tour/Tourist.h"

#include <fmt/core.h>

#include "driver/Checks.h"
#include "driver/MapVisit.h"

namespace {

constexpr float SETTLING_SECONDS = 0.8f;
constexpr float LONGEST_WAIT_SECONDS = 120;

}  // namespace

Tourist::Tourist(DriverOptions options, Camera camera) : Driver(std::move(options)), camera(std::move(camera)) {}

void Tourist::Look(const std::string& sight) { camera(*this, sight); }

void Tourist::Film(const std::string& sight, int pictures, float secondsApart) {
    for (int picture = 1; picture <= pictures; ++picture) {
        // The wait precedes each picture, the first included; three pictures 0.6 seconds apart are
        // named with -1 to -3.
        Wait(secondsApart);
        Look(fmt::format("{}-{}", sight, picture));
    }
}

void Tourist::Press(std::string_view control) {
    WaitFor(control, LONGEST_WAIT_SECONDS);
    Tap(control);
}

void Tourist::Choose(std::string_view control) {
    Press(control);
    Wait(SETTLING_SECONDS);
}

void Tourist::Open(std::string_view control, const std::string& sight) {
    Choose(control);
    Look(sight);
}

void Tourist::LookAt(std::string_view control, const std::string& sight) {
    WaitFor(control, LONGEST_WAIT_SECONDS);
    Wait(SETTLING_SECONDS);
    Look(sight);
}

void Tourist::EnterMap(const PreparedPlayer& player) {
    player.Launch(*this);
    MapVisit::Enter(*this);
    // The popup does not greet every player, so it is closed only if visible rather than waited
    // for.
    if (IsVisible("Level Popup")) Choose("Level Popup/Close");
}

void Tourist::AwaitScene(int scene) {
    WaitUntil([scene] { return IsInScene(scene); });
}
