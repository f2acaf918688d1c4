/*
 * Starts the game in one of four ways, feeds it steps from a file or from standard input, writes
 * to standard output and then quits the game. The options that describe the prepared player all
 * depend on --level, and Launch relies on this when it picks the way to start.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "driver/PreparedPlayer.h"
#include "driver/Script.h"
#include "playtest/Command.h"

namespace {

/// Plays the steps of a file.
class ScriptCommand final : public Command {
public:
    void AddOptions(CLI::App& options) override {
        options.add_option("FILE", file, "One step a line; - for standard input")->required();
        options.add_option("--fixture", fixture, "Starts this scene of tests/content instead of the game")
            ->type_name("PATH");
        // The option itself is kept because player.level holds a number either way; only the
        // option can tell whether the user gave one.
        level = options.add_option("--level", player.level, "First prepares a player who has reached this level");
        Bound(options.add_option("--shift", shift, "Goes straight into this shift of that level"), 1, 3)->needs(level);
        Bound(options.add_option("--upgrades", player.upgradeLevel, "That player's level of every kitchen item"), 0, 2)
            ->needs(level);
        options.add_flag("--no-tutorials", player.knowsEverything, "That player has seen every tutorial")->needs(level);
        options.footer(std::string(SCRIPT_HELP));
    }

    void Run(const DriverOptions& options) override {
        std::ifstream stream(file);
        // For \"-\" it doesn't matter whether the stream opened, as the steps are then read from
        // std::cin.
        if (file != "-" && !stream) throw std::runtime_error("cannot read " + file);

        Driver game(options);
        Launch(game);
        PlayScript(game, file == "-" ? std::cin : stream, std::cout);
        game.Quit();
    }

private:
    void Launch(Driver& game) {
        // The order decides: a fixture wins over a level, and shift 0, which the option's range of
        // 1 to 3 rules out, means that no shift was asked for.
        if (!fixture.empty()) return game.StartFixture(fixture);
        if (level->empty()) return game.Start();
        if (shift == 0) return player.Launch(game);
        // To enter shift 3, the player must have won 2.
        player.shiftsWon = shift - 1;
        player.EnterShift(game);
    }

    std::string file;
    std::string fixture;
    PreparedPlayer player;
    CLI::Option* level = nullptr;
    int shift = 0;
};

}  // namespace

REGISTER_COMMAND(ScriptCommand, "script", "Plays the steps of a file");
