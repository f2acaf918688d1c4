#pragma once

#include <map>
#include <string>

#include "engine/core/Random.h"

class Driver;

/// Does at random whatever a pair of hands, a window manager and a clock can do to the game.
class Mischief {
public:
    Mischief(Driver& game, Random& random) : game(game), random(random) {}

    /// One deed, and the pause after it.
    void Make();

private:
    void Tap();
    void DoubleTap();
    void TapAnywhere();
    void TapAgain();
    void TapInOneFrame();
    void TapAboutQuickly();
    /// Taps in the very frame after a control has come or gone.
    void Pounce();
    void Dawdle();
    void HoldDown();
    void Drag();
    void TurnWheel();
    void PressKey();
    void MoveClock();
    void ResizeWindow();
    /// Goes through the region list to one of its cards, from the map.
    void ChooseRegion();
    /// Quits or kills the game, and may throw away its downloaded packages first, so that the launch fetches them.
    void Restart();
    void ForgetPackages();
    void Pause();

    /// A point at which a press reaches some control; those seldom tapped come up more often.
    Vec2 ControlPoint();
    Vec2 AnyPoint();

    Driver& game;
    Random& random;
    Vec2 lastPoint{0};
    /// By the kind of control.
    std::map<std::string, int> timesTapped;
};
