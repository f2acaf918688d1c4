/*
 * Moves the map by horizontal drags centred on the world's origin, and taps a gift screen away
 * within a bounded number of tries.
 */
#include "driver/MapMoves.h"

#include <algorithm>

#include "driver/Driver.h"
#include "engine/draw/Camera.h"

namespace {
constexpr float LONGEST_DRAG = 1400;
}

void MapMoves::Scroll(Driver& game, float pixels) {
    const Vec2 half{pixels / PIXELS_PER_UNIT / 2, 0};
    game.Drag(Screen::FromWorld(half), Screen::FromWorld(-half), 0.5f);
}

void MapMoves::ScrollTo(Driver& game, const SceneObject& object) {
    // A drag that leaves the position unchanged means that the map has ended. Long ways take
    // several drags of at most 1400 pixels.
    for (float before = 0; std::abs(object.Position().x) > 1 && object.Position().x != before;) {
        before = object.Position().x;
        Scroll(game, std::clamp(before * PIXELS_PER_UNIT, -LONGEST_DRAG, LONGEST_DRAG));
    }
}

void MapMoves::ClaimGift(Driver& game) {
    game.WaitUntil([&] { return game.Shows("Tap to continue"); });
    for (int tap = 0; tap < 30 && game.IsVisible("Gift Screen"); ++tap) {
        game.TapWorld({0, 3.4f});
        game.Wait(0.15f);
    }
}
