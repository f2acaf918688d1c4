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

class ShiftFiles : public GameTest {
protected:
    void SetUp() override { game.StartEmpty(); }
};

TEST_F(ShiftFiles, EveryLevelFileIsWrittenBackByteForByte) {
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(LEVELS)) {
        if (entry.path().extension() != ".json") continue;
        LevelConfig& config = ReadShiftFile(entry.path());
        EXPECT_EQ(LevelFileText(config), ReadWholeFile(entry.path())) << entry.path().filename();
        config.Object().DestroyNow();
        ++files;
    }
    EXPECT_GT(files, 200);
}

TEST_F(ShiftFiles, OnlyTheRegionTablesShiftsHaveFiles) {
    EXPECT_EQ(FindTableShift("0-12-2"), (ShiftNumber{0, 12, 2}));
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
    fs::create_directory(folder / "taken.json");
    EXPECT_THROW(ReplaceFile(folder / "taken.json", "x"), std::runtime_error);
    EXPECT_FALSE(fs::exists(folder / "taken.json.saving"));

    MarkEdited(folder, "0-2-1");
    MarkEdited(folder, "0-1-3");
    MarkEdited(folder, "0-2-1");
    EXPECT_EQ(ReadWholeFile(folder / EDITED_LIST), "0-1-3\n0-2-1\n");
    EXPECT_THROW(ReadShiftFile(folder / EDITED_LIST), ContentError);
}

}  // namespace
