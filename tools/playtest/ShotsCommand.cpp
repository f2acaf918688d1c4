/*
 * Chooses walks by the beginning of their names, then takes each in a child process with a game of
 * its own, where a callback writes a numbered picture for each sight. The number of pictures is
 * the child's result, since a counter in the parent would not see what a child adds. The parent
 * sums these numbers for the last line.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "driver/Checks.h"
#include "driver/Processes.h"
#include "driver/tour/Tour.h"
#include "driver/tour/Tourist.h"
#include "playtest/Command.h"

namespace {

/// Takes the tour with a camera. The pictures are named WALK-NN-SIGHT.png.
class ShotsCommand final : public Command {
public:
    void AddOptions(CLI::App& options) override {
        options.add_option("DIR", folder, "Where the pictures go")->required();
        options.add_option("--only", prefixes, "Only the walks whose names begin so")->type_name("NAME");
        Bound(options.add_option("--jobs", jobs, "Walks taken at a time"), 1);
    }

    void Run(const DriverOptions& options) override {
        const std::vector<Walk> walks = ChosenWalks();
        if (walks.empty()) throw std::runtime_error("no walk has such a name");
        int pictures = 0;
        // The lambda runs in the children, the body of the loop in the parent.
        for (const int taken : MapInProcesses(walks, jobs, [&](const Walk& walk) { return Take(walk, options); })) {
            pictures += taken;
        }
        fmt::print("{} pictures in {}\n", pictures, folder.string());
    }

private:
    std::vector<Walk> ChosenWalks() const {
        std::vector<Walk> walks;
        for (const auto part : {Tour::OfTheMap, Tour::OfTheShops, Tour::OfShifts, Tour::OfTutorials}) {
            for (const Walk& walk : part()) {
                // Without prefixes every walk is chosen. A walk that fits several prefixes is
                // still taken once, because any_of asks only whether one fits.
                const auto names = [&](const std::string& prefix) { return walk.name.starts_with(prefix); };
                if (prefixes.empty() || std::ranges::any_of(prefixes, names)) walks.push_back(walk);
            }
        }
        return walks;
    }

    int Take(const Walk& walk, DriverOptions options) const {
        // Every walk brings a player of its own.
        options.dataFolder.clear();
        // Declared before the game, whose callback refers to it, so it outlives the game.
        int pictures = 0;
        Tourist game(options, [&](Driver& seen, const std::string& sight) {
            // Counting before printing starts the numbers at 01: the third sight \"shop\" of a
            // walk \"map\" becomes map-03-shop.png.
            seen.Shot(folder / fmt::format("{}-{:02}-{}.png", walk.name, ++pictures, sight));
        });
        try {
            walk.take(game);
            // A walk that reached its end still fails if the game logged an error on the way.
            ThrowIfErrorWasLogged(game);
        } catch (const DriverError& error) {
            // Walks run side by side, so the message needs the name to tell which one failed.
            throw DriverError(walk.name + ": " + error.what());
        }
        return pictures;
    }

    std::filesystem::path folder;
    std::vector<std::string> prefixes;
    int jobs = CoreCount();
};

}  // namespace

REGISTER_COMMAND(ShotsCommand, "shots", "Writes a PNG of every screen, popup, kitchen and tutorial step");
