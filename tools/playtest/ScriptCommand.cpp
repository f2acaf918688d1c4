#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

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
        options.footer(std::string(SCRIPT_HELP));
    }

    void Run(const DriverOptions& options) override {
        std::ifstream stream(file);
        if (file != "-" && !stream) throw std::runtime_error("cannot read " + file);

        Driver game(options);
        fixture.empty() ? game.Start() : game.StartFixture(fixture);
        PlayScript(game, file == "-" ? std::cin : stream, std::cout);
        game.Quit();
    }

private:
    std::string file;
    std::string fixture;
};

}  // namespace

REGISTER_COMMAND(ScriptCommand, "script", "Plays the steps of a file");
