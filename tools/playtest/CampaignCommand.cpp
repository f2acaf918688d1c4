/*
 * Runs the campaign as a playtest command: the options write straight into the campaign, which Run
 * then plays in a fresh game, printing each deed as it is told.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "driver/campaign/Campaign.h"
#include "playtest/Command.h"

namespace {

/// Plays the game from its very beginning, and tells what the player does.
class CampaignCommand final : public Command {
public:
    void AddOptions(CLI::App& options) override {
        // The campaign's own last level is both the default and the upper bound, so it is read
        // before parsing can change it.
        Bound(options.add_option("--to-level", campaign.lastLevel, "Stops once the key of this level is won"), 1,
              campaign.lastLevel)
            ->capture_default_str();
        options.add_flag("--every-shift", campaign.playsEveryShift, "Also plays the shifts that win no key");
    }

    void Run(const DriverOptions& options) override {
        Driver game(options);
        campaign.tell = [](const std::string& deed) { fmt::print("{}\n", deed); };
        campaign.Play(game);
        fmt::print("reached level {}\n", campaign.lastLevel);
    }

private:
    Campaign campaign;
};

}  // namespace

REGISTER_COMMAND(CampaignCommand, "campaign", "Plays from a new player's first tap to the last level");
