/*
 * Advances the game's clocks by one frame, capping long ones.
 */
#include "engine/core/Time.h"

#include <algorithm>

Time::State Time::state;

void Time::Advance(float realSeconds, bool gameStandsStill) {
    ++state.frame;
    state.realDelta = std::min(realSeconds, LONGEST_FRAME);
    // Capped again after scaling: 0.2 seconds at scale 3 count as a third, not 0.6.
    state.delta = gameStandsStill ? state.realDelta : std::min(state.realDelta * state.scale, LONGEST_FRAME);
    if (gameStandsStill) return;
    state.now += state.delta;
    state.realNow += state.realDelta;
}
