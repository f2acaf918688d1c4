#pragma once

#include <functional>

class Driver;
class Step;

enum class Pace {
    /// A tap every other frame on whatever is lit, whether the hand points at it yet or not.
    FAST,
    /// Each tap comes long after the hand has appeared: long enough for food to burn and for patience to run out.
    SLOW,
};

/// The tap, or the two, that the running tutorial's step asks for.
void TapForTutorial(Driver& game);

/// Waits for a tutorial and plays it to its end by tapping where the overlay points. At the slow pace `look` is called
/// once for every step that lasts long enough to be seen. Throws when no tutorial comes, or a step never ends.
void FollowTutorial(Driver& game, Pace pace, const std::function<void(const Step&)>& look = {});
