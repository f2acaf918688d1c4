/*
 * Checks that level files survive a round trip through the reader and writer, and that saving one
 * can't spoil it or a file elsewhere. The first test only reads the levels in the source tree; the
 * saving tests work in the game's data folder. A save goes first to a neighbour ending in .saving,
 * which must be gone afterwards whether the save worked or failed.
 */
#include "editor/ShiftFiles.h"

#include "engine/content/Value.h"
#include "levels/data/LevelConfig.h"
#include "levels/data/LevelFile.h"
#include "levels/restaurants/RestaurantConfig.h"
#include "support/Files.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;

const fs::path LEVELS = fs::path(SOURCE_FOLDER) / "content" / "levels";

/// What a file outside the levels folder holds, if it is there.
std::string OutsideFile(const fs::path& file) { return fs::exists(file) ? ReadWholeFile(file) : "(none)"; }

class ShiftFiles : public GameTest {
protected:
    void SetUp() override { game.StartEmpty(); }
};

TEST_F(ShiftFiles, EveryLevelFileIsWrittenBackByteForByte) {
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(LEVELS)) {
        if (entry.path().extension() != ".json") continue;
        LevelConfig& config = ReadShiftFile(entry.path());
        // The text is compared, not the values, so a change in key order, number format or line
        // ends fails too.
        EXPECT_EQ(LevelFileText(config), ReadWholeFile(entry.path())) << entry.path().filename();
        config.Object().DestroyNow();
        ++files;
    }
    // An empty folder would pass the loop without a single comparison.
    EXPECT_GT(files, 200);
}

TEST_F(ShiftFiles, OnlyTheRegionTablesShiftsHaveFiles) {
    EXPECT_EQ(FindTableShift("0-12-2"), (ShiftNumber{0, 12, 2}));
    // 0-12-4 has the right form but isn't in the table. The others climb out of the folder, lack a
    // number, are empty or carry an ending.
    for (const char* name : {"../x", "0-12-4", "0-12", "", "0-12-2.json"}) EXPECT_FALSE(FindTableShift(name)) << name;
    EXPECT_EQ(RestaurantOf({0, 1, 1}).restaurantID, "pani-puri");
}

TEST_F(ShiftFiles, AFileIsReplacedWholeOrNotAtAll) {
    const fs::path folder = game.DataFolderPath();
    const fs::path file = folder / "0-1-1.json";
    WriteWholeFile(file, "old");
    ReplaceFile(file, "new");
    EXPECT_EQ(ReadWholeFile(file), "new");
    EXPECT_THROW(ReplaceFile(folder / "missing" / "0-1-1.json", "x"), std::runtime_error);
    // A plain file can't replace a folder, so this save must throw and still leave no .saving file
    // behind.
    fs::create_directory(folder / "taken.json");
    EXPECT_THROW(ReplaceFile(folder / "taken.json", "x"), std::runtime_error);
    EXPECT_FALSE(fs::exists(folder / "taken.json.saving"));

    MarkEdited(folder, "0-2-1");
    MarkEdited(folder, "0-1-3");
    MarkEdited(folder, "0-2-1");
    // Three marks give two lines: the list is sorted, and a name marked again isn't repeated.
    EXPECT_EQ(ReadWholeFile(folder / EDITED_LIST), "0-1-3\n0-2-1\n");
    EXPECT_THROW(ReadShiftFile(folder / EDITED_LIST), ContentError);
}

TEST_F(ShiftFiles, AFileIsWrittenBesideItselfThroughNoLinkAndPastWhatASaveCutShortLeft) {
    const fs::path outside = game.DataFolderPath() / "outside.json";
    const fs::path folder = game.DataFolderPath() / "levels";
    fs::create_directory(folder);
    const fs::path file = folder / "2-5-1.json";
    fs::path temporary = file;
    temporary += ".saving";
    struct Case {
        std::string what;
        void (*plant)(const fs::path& file, const fs::path& temporary, const fs::path& outside);
    };
    for (const Case& c :
         {Case{"a link where the file is written first",
               [](const fs::path&, const fs::path&temporary, const fs::path&outside) {
                   fs::create_symlink(outside, temporary);
               }},
          Case{"a link to a file not there yet",
               [](const fs::path&, const fs::path&temporary, const fs::path&outside) {
                   // Writing through a link to an absent file would create that file, so here it
                   // must stay absent.
                   fs::remove(outside);
                   fs::create_symlink(outside, temporary);
               }},
          Case{"a link in the file's place",
               [](const fs::path&file, const fs::path&, const fs::path&outside) { fs::create_symlink(outside, file); }},
          Case{"what a save cut short left",
               [](const fs::path&, const fs::path&temporary, const fs::path&) { WriteWholeFile(temporary, "ha"); }}}) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(outside, "mine");
        c.plant(file, temporary, outside);
        // Taken after planting, since the second case removes the outside file and expects
        // "(none)" both times.
        const std::string before = OutsideFile(outside);
        ReplaceFile(file, "new");
        EXPECT_EQ(OutsideFile(outside), before);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(ReadWholeFile(file), "new");
        // A plain exists follows links and would miss a dangling one; symlink_status looks at the
        // link itself.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
        // The third case creates a link at this path, which fails while a file is there.
        fs::remove(file);
    }
}

}  // namespace
