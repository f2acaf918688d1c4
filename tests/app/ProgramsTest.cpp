/*
 * Checks the built programs from outside: a test writes its input files to a temporary folder,
 * starts a program there through the shell, and judges it by its exit status and its printed text.
 * Run strips the display variables, so the game itself cannot get past opening a window, while
 * playtest is expected to work without one. The settings test is the exception and calls
 * ReadConfiguration inside the test process.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "app/Configuration.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Installation.h"
#include "platform/files/TemporaryFolder.h"
#include "support/Files.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// Runs the programs of the build, as a shell would on a machine without a display.
class ProgramsTest : public testing::Test {
protected:
    struct Outcome {
        bool succeeded;
        std::string output;
    };

    Outcome Run(const std::string& command, const std::filesystem::path& programs = InstallationFolder()) const {
        // The cd happens in the child shell, so the test's own working directory stays as it was
        // and file names in a command are relative to the temporary folder. The command is left
        // unquoted so that it can carry arguments and a redirection such as "<script". A program
        // that hangs is ended after 60 seconds with a non-zero status, which counts as a failure.
        const std::string line = fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                             "XDG_DATA_HOME=. timeout 60 '{}'/{} >output 2>&1",
                                             folder.Path().string(), programs.string(), command);
        const bool succeeded = std::system(line.c_str()) == 0;
        // The file holds standard output and standard error together. The next Run truncates it,
        // so the text is read right away.
        return {succeeded, ReadWholeFile(folder.Path() / "output")};
    }

    void Write(const char* name, const std::string& text) const { WriteWholeFile(folder.Path() / name, text); }

    TemporaryFolder folder;
};

TEST_F(ProgramsTest, WhatStopsTheGameFromStartingIsSaidInOneLine) {
    // The text breaks off inside the value, which makes it invalid JSON. The value "hush" plays
    // the secret here and in the next file, and no message may repeat it.
    Write("broken.json", R"({"bucketSecretKey": "hush)");
    Write("unknown.json", R"({"bucketSecret": "hush"})");
    Write("number.json", R"({"adKey": 12})");
    // Has to live until the end of the test: while this object holds the folder, the "--data-dir
    // taken" case finds it in use.
    const DataFolder taken(folder.Path() / "taken");

    // The reason is a part of the message, not all of it. The long seed has 20 digits and is above
    // the largest unsigned 64-bit number, about 1.8e19, so it tests overflow and not spelling. The
    // last case has no arguments at all and therefore gets as far as the missing display.
    const std::pair<std::string, const char*> cases[] = {
        {"--colour", "--colour"},
        {"--window 1280", "not a size"},
        {"--window 0x0", "not a size"},
        {"--seed many", "--seed"},
        {"--seed -5", "not a whole number"},
        {"--seed 99999999999999999999", "not a whole number"},
        {"--config missing.json", "missing.json: cannot be read"},
        {"--config broken.json", "not a JSON object"},
        {"--config unknown.json", "no setting \"bucketSecret\""},
        {"--config number.json", "must be a text"},
        {"--data-dir number.json", "cannot use the data folder"},
        {"--data-dir taken", "another copy of the game"},
        {"", "no display"},
    };
    for (const auto& [arguments, reason] : cases) {
        const Outcome outcome = Run("pantry-bloom " + arguments);
        EXPECT_FALSE(outcome.succeeded) << arguments;
        EXPECT_THAT(outcome.output, AllOf(HasSubstr(reason), Not(HasSubstr("hush"))));
        // Counts line ends over both output streams, so an extra log line beside the message fails
        // the case too.
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

TEST_F(ProgramsTest, TheInstalledGameFindsItsFilesAndHasAnIconAndADesktopEntry) {
    const std::filesystem::path prefix = folder.Path() / "prefix";
    const std::string install =
        fmt::format("cmake --install '{}' --prefix '{}' >/dev/null", InstallationFolder().string(), prefix.string());
    ASSERT_EQ(std::system(install.c_str()), 0);

    EXPECT_THAT(Run("pantry-bloom", prefix / "bin").output, HasSubstr("no display")) << "which it looks for last";
    EXPECT_TRUE(exists(prefix / "share/pantry-bloom/packages/ice-cream"));
    EXPECT_TRUE(exists(prefix / "share/icons/hicolor/256x256/apps/pantry-bloom.png"));
    // The entry must name the program under the prefix given to this install, a folder that did
    // not exist when the game was built.
    EXPECT_THAT(ReadWholeFile(prefix / "share/applications/pantry-bloom.desktop"),
                HasSubstr((prefix / "bin/pantry-bloom").string()));
}

TEST_F(ProgramsTest, TheEnvironmentOverridesTheSettingsFile) {
    Write("config.json", R"({"storeLink": "https://file", "adKey": "0123abcd"})");
    // This changes the environment of the test process itself, so it is undone right after the
    // read, before an expectation or a later test can see it.
    setenv("PANTRY_BLOOM_STORE_LINK", "https://environment", true);
    const Configuration configuration = ReadConfiguration(folder.Path() / "config.json");
    unsetenv("PANTRY_BLOOM_STORE_LINK");

    // Compares the whole configuration: adKey comes through from the file, and storeLink has the
    // value of the environment.
    EXPECT_EQ(configuration, (Configuration{{"adKey", "0123abcd"}, {"storeLink", "https://environment"}}));
}

TEST_F(ProgramsTest, AScriptTapsReadsAndTakesPictures) {
    // Besides the commands, the script has a comment, an empty line and a quoted path with a space
    // in it, which the parser must all accept.
    Write("script", "# Serve the guest\nwait 0.5\n\ntap \"Serve\"\nkey escape\ntexts\nshot \"my shots/served.png\"\n");
    // The dash stands for standard input, which the shell fills from the file just written.
    const Outcome outcome = Run("playtest script - --fixture Fixtures/Showcase --window 640x360 <script");

    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(outcome.output, "Showcase\nDelicious, thank you!\nServe it\n");
    // A PNG file starts with the byte 0x89 and the letters PNG. The hex escape ends before the P,
    // since that is not a hex digit.
    EXPECT_THAT(ReadWholeFile(folder.Path() / "my shots/served.png"), testing::StartsWith("\x89PNG"));
}

TEST_F(ProgramsTest, ShiftsAreReportedAsCsv) {
    const Outcome outcome = Run("playtest shifts --player novice --seeds 2 --levels 2-2");

    EXPECT_TRUE(outcome.succeeded);
    // The expression must match the whole output: the header and exactly three rows, one for a
    // shift. With two seeds the wins can only be 0, 1 or 2.
    EXPECT_THAT(outcome.output, testing::MatchesRegex("level,shift,player,seeds,wins,target,median_score\n"
                                                      "(2,[123],novice,2,[012],[0-9]+,[0-9]+\n){3}"));
    EXPECT_FALSE(Run("playtest shifts --levels 900-901").succeeded);
}

TEST_F(ProgramsTest, TheHelpShowsEachValueAsTheParserTakesIt) {
    for (const char* command : {"campaign", "difficulty", "kills", "monkey", "script", "shifts", "shots"}) {
        const Outcome help = Run(fmt::format("playtest {} --help", command));
        EXPECT_TRUE(help.succeeded);
        // A range checked by the parser used to show as a second type, "--upgrades INT:INT in [0 - 2]".
        EXPECT_THAT(help.output, Not(testing::ContainsRegex("--[a-z-]+ [A-Z]+:"))) << command;
    }
    EXPECT_THAT(Run("playtest script --help").output, HasSubstr("--upgrades N"));

    Write("script", "wait 0.1\n");
    // The script and the level are shown to work with good options first, so the failures below
    // come from the options. An upgrade of 2 is accepted, and 3 is the first value past the range.
    EXPECT_TRUE(Run("playtest script script --level 3 --shift 2 --upgrades 2").succeeded);
    for (const char* wrong : {"--upgrades 1:2", "--upgrades 3", "--shift 0"}) {
        const Outcome outcome = Run(fmt::format("playtest script script --level 3 {}", wrong));
        EXPECT_FALSE(outcome.succeeded) << wrong;
        EXPECT_THAT(outcome.output, HasSubstr("see --help")) << wrong;
    }
}

TEST_F(ProgramsTest, AScriptFailsAtTheLineThatCannotBePlayed) {
    for (const std::string step : {"tap \"Thanks\"", "tap 10", "wait 1 2", "key shift", "dance"}) {
        Write("script", "wait 0.1\n" + step + "\n");
        const Outcome outcome = Run("playtest script script --fixture Fixtures/Showcase");
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_THAT(outcome.output, HasSubstr("line 2, " + step));
    }
}

}  // namespace
