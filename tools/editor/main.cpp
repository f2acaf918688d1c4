/*
 * Runs the application in the editor scene on a chosen folder of level files, and turns an
 * exception into a message on stderr and a failing exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "app/Console.h"
#include "editor/EditorScene.h"

int main(int count, char** arguments) {
    CLI::App program("Opens, edits, generates and saves the game's shifts; see docs/levels.md.", "editor");
    Options options;
    options.AddTo(program);
    std::string levels = "content/levels";
    program.add_option("--levels", levels, "The level files that it opens and saves")->capture_default_str();
    // A status means that parsing has already settled the outcome, so nothing is opened.
    if (const std::optional<int> status = ParseCommandLine(program, count, arguments)) return *status;

    OpenConsole(options.verbose);
    try {
        Application(options, {{"levelFolder", levels}}).Run(EDITOR_SCENE);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "editor: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
