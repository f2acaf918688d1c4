/*
 * Parses the command line, opens the log and runs the game. The exit status is 2 for bad usage, 1
 * for an exception while starting or playing, and 0 after a normal end or a help request.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "app/Console.h"

int main(int count, char** arguments) {
    CLI::App program("A tap-to-cook game about Indian street food.", "pantry-bloom");
    Options options;
    options.AddTo(program);
    program.add_flag("--fullscreen", options.fullScreen, "Fills the screen; F11 switches");
    if (const std::optional<int> status = ParseCommandLine(program, count, arguments)) return *status;

    OpenConsole(options.verbose);
    try {
        Application(options).Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pantry-bloom: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
