/*
 * Exercises what the game keeps between runs: typed preferences, text files in the data folder,
 * and stored times. Most tests use an empty start and call the static helpers directly, then
 * compare the result with the file on disk or with the test calendar. Bad input is expected to
 * give a default or a failed result.
 */
#include <filesystem>

#include "engine/outside/Outside.h"
#include "framework/helpers/Utility.h"
#include "framework/settings/DataManager.h"
#include "framework/time/StoredTime.h"
#include "support/GameTest.h"

namespace fs = std::filesystem;

using StoredSettingsTest = GameTest;

TEST_F(StoredSettingsTest, TheFirstRunLastsUntilTheNextStart) {
    game.Start();
    DataManager::instance->SetFirstTimePlay();
    EXPECT_TRUE(DataManager::instance->isFirstTimePlay);
    // The flag stays true for the rest of the run that set it; only the next start reads it as
    // false.
    game.Restart();
    EXPECT_FALSE(DataManager::instance->isFirstTimePlay);
}

TEST_F(StoredSettingsTest, WhatIsAbsentOrOfTheWrongKindReadsAsTheDefault) {
    game.StartEmpty();
    DataManager::SetStringPrefData("text", "12");
    DataManager::SetFloatPrefData("number", 2.5f);
    // The stored text is "12", which could be read as a number, yet it gives 0: a value of another
    // kind is not converted.
    for (const char* key : {"absent", "text"}) {
        EXPECT_EQ(DataManager::GetIntPrefData(key), 0);
        EXPECT_EQ(DataManager::GetFloatPrefData(key), 0);
    }
    for (const char* key : {"absent", "number"}) EXPECT_EQ(DataManager::GetStringPrefData(key), "-1");
    EXPECT_EQ(DataManager::GetFloatPrefData("number"), 2.5f);
}

TEST_F(StoredSettingsTest, FilesAreWrittenAndReadAndFailuresReported) {
    game.StartEmpty();
    const fs::path note = game.DataFolderPath() / "note.txt";
    EXPECT_TRUE(DataManager::WriteDataOnFile("note.txt", "first\nsecond"));
    // WriteDataOnFile ends the text with a line break of its own, while ReadDataFromFile returns
    // the first line alone, without its break.
    EXPECT_EQ(Utility::ReadFile(note), "first\nsecond\n");
    EXPECT_EQ(DataManager::ReadDataFromFile("note.txt"), "first");

    EXPECT_TRUE(DataManager::WriteOnFileNew("note.txt", ""));
    EXPECT_EQ(Utility::ReadFile(note), "");
    // An empty file has no first line, so it reads as a failure just as a missing file does.
    EXPECT_FALSE(DataManager::ReadDataFromFile("note.txt"));
    EXPECT_FALSE(DataManager::ReadDataFromFile("missing.txt"));
    EXPECT_FALSE(DataManager::WriteOnFileNew("no-such-folder/note.txt", "text"));
}

TEST_F(StoredSettingsTest, NoFileNameLeadsOutOfTheDataFolder) {
    game.StartEmpty();
    const fs::path above = game.DataFolderPath();
    // The data folder is moved one level down, so that "secret" lies outside it but still within
    // the folder of this test.
    const fs::path folder = above / "data";
    fs::create_directory(folder);
    Outside::Get().dataFolder = folder;
    ASSERT_TRUE(Utility::WriteFile(above / "secret", "kept"));
    // "door" leads out through an existing folder without any ".." in the name. "dangling" points
    // at a file that does not exist yet, so a write that followed it would create "new" above.
    fs::create_directory_symlink(above, folder / "door");
    fs::create_symlink(above / "new", folder / "dangling");

    const std::string names[] = {"../secret", "a/../../secret", above / "secret", "door/secret", "dangling", "..", ""};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(DataManager::WriteDataOnFile(name, "lost"));
        EXPECT_FALSE(DataManager::WriteOnFileNew(name, "lost"));
        EXPECT_FALSE(DataManager::ReadDataFromFile(name));
    }
    EXPECT_EQ(Utility::ReadFile(above / "secret"), "kept");
    EXPECT_FALSE(fs::exists(above / "new"));
}

TEST_F(StoredSettingsTest, TimesAreLocalTextAndDaysGoByTheCalendar) {
    game.StartEmpty();
    // Thirty seconds before midnight on a leap day: 31 seconds later it is 00:00:01 on 1 March,
    // one calendar day on. Going back 25 hours from there gives 28 February, hence -1.
    game.calendar.Set(*StoredTime::Parse("2024-02-29 23:59:30"));
    StoredTime::WriteNow("when");
    EXPECT_EQ(game.StoredText("when"), "2024-02-29 23:59:30");

    game.Wait(31);
    EXPECT_EQ(StoredTime::SecondsSince("when"), 31);
    EXPECT_EQ(StoredTime::DaysSince("when"), 1);
    game.MoveClock(-25);
    EXPECT_EQ(StoredTime::DaysSince("when"), -1);

    // None of these is a valid time: 2023 has no 29 February, no day has an hour 25, and text may
    // not follow the seconds. Each counts as very long ago, so whatever waits for days to pass is
    // due.
    for (const char* text : {"-1", "soon", "2023-02-29 10:00:00", "2024-02-01 25:00:00", "2024-02-01 10:00:00 pm"}) {
        DataManager::SetStringPrefData("when", text);
        EXPECT_GT(StoredTime::DaysSince("when"), 10000) << text;
    }
}
