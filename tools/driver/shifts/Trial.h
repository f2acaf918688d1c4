#pragma once

#include <optional>
#include <vector>

#include "driver/Driver.h"
#include "driver/players/TestPlayer.h"
#include "driver/shifts/Shopping.h"

/// One player at one shift, with the tutorials that it has for somebody who meets it for the first time.
struct Trial {
    const Venue* venue;
    int level;
    int shift;
    TestPlayer player = STEADY;
    Upgrades upgrades = {};
    /// Played in place of the shift's file, which need not exist.
    std::optional<ShiftSheet> draft = {};

    /// On a driver with nothing stored yet.
    ShiftResult Play(Driver& game) const;
    /// Once for each seed from that of the options on, each in a game of its own. An error in a log throws.
    std::vector<ShiftResult> Play(DriverOptions options, int seeds) const;
};

/// The results of one trial.
struct Tally {
    std::vector<ShiftResult> results;

    int Seeds() const { return static_cast<int>(results.size()); }
    int Wins() const;
    int MedianScore() const;
    int WorstScore() const;
    float MedianSeconds() const;
    float LowestPatience() const;
    bool BrokeRule() const;
};

/// Plays the trials in so many processes at a time.
std::vector<Tally> PlayAll(const std::vector<Trial>& trials, const DriverOptions& options, int seeds, int jobs);
