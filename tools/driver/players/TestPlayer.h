#pragma once

#include <functional>
#include <string_view>

class Driver;
class Fields;

/// How a played shift ended.
struct ShiftResult {
    bool isWon = false;
    bool brokeRule = false;
    /// In what the target counts.
    int score = 0;
    int coins = 0;
    /// Of game time.
    float seconds = 0;
    /// The emptiest bar that any customer showed.
    float lowestPatience = 1;

    void Describe(Fields& fields);
};

/// Somebody who can cook in any kitchen. They look at the scene, tap its controls, and use no booster, treat or offer:
///
///     EXPECT_TRUE(STEADY.Play(game).isWon);
struct TestPlayer {
    std::string_view name;
    float secondsPerTap;
    float secondsToNotice;
    /// The share of taps that land on some other control of the kitchen.
    float wrongTaps;

    /// Plays the shift that is loading or running, and any tutorial in it, until its result or an offer shows.
    ShiftResult Play(Driver& game) const;
    /// The same, but throws unless it is won.
    void Win(Driver& game) const;
    /// Plays the running shift for so many seconds of game time, or until it ends, and leaves it as it then is.
    void PlayFor(Driver& game, float seconds) const;
    /// The same until the condition holds.
    void PlayUntil(Driver& game, const std::function<bool()>& isEnough) const;
};

inline constexpr TestPlayer STEADY{"steady", 0.4f, 0.5f, 0};
inline constexpr TestPlayer NOVICE{"novice", 0.8f, 1, 0.05f};
