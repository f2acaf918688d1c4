/*
 * Offers each registered command as a subcommand, parses the command line, and runs the one that
 * was named. Exceptions from commands end here as a message on standard error and a failing exit
 * status.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/Configuration.h"
#include "app/Options.h"
#include "playtest/Command.h"

namespace {

DriverOptions ForDriver(const Options& options) {
    DriverOptions driver{.dataFolder = options.dataFolder,
                         .configuration = ReadConfiguration(options.configurationFile),
                         .developer = options.developer,
                         .verbose = options.verbose};
    // A window or seed that was not given keeps the default of DriverOptions.
    driver.window = options.window.value_or(driver.window);
    driver.seed = options.seed.value_or(driver.seed);
    // Real servers answer in real time.
    driver.paced = !driver.configuration.empty();
    return driver;
}

}  // namespace

int main(int count, char** arguments) {
    CLI::App program(
        "Plays Pantry Bloom without a window, on a virtual clock; with online settings, at the pace of the wall clock.",
        "playtest");
    // Exactly one subcommand is required. Fallthrough lets the general options also stand after
    // its name; subcommands inherit this when they are added, so it must be set before the loop.
    program.require_subcommand(1)->fallthrough();
    Options options;
    options.AddTo(program);
    for (const Command::Entry& entry : Command::All()) {
        entry.command->AddOptions(*program.add_subcommand(entry.name, entry.description));
    }
    if (const std::optional<int> status = ParseCommandLine(program, count, arguments)) return *status;

    try {
        for (const Command::Entry& entry : Command::All()) {
            // ForDriver is called inside the try block, so an exception from reading the
            // configuration is reported like any other.
            if (program.got_subcommand(entry.name)) entry.command->Run(ForDriver(options));
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
    // A command that returned normally can still end in failure here.
    return LogRecorder::AnyHasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
