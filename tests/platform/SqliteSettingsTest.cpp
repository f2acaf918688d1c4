/*
 * Puts SqliteSettings through full disks, exhausted file handles and damaged files, and checks
 * that no saved value is lost without need. Changes stay in memory until Commit writes them, so
 * the tests read the file through a second instance, OnDisk, to see what was really saved. A
 * damaged file is kept beside the new one under a numbered name, whereas a file that merely cannot
 * be reached must stay where it is. The two limit classes act on the whole process, so they live
 * in short blocks that end before the files are checked.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <unistd.h>

#include <csignal>
#include <random>

#include "driver/LogRecorder.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/storage/SqliteSettings.h"
#include "support/Files.h"

namespace {

using testing::HasSubstr;
using Values = std::map<std::string, SettingValue>;

/// While it lives, no file of this process can grow beyond a size.
class FullDisk {
public:
    // Lowers only the soft limit. The hard one is kept, because an ordinary process could not
    // raise it again afterwards.
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead. As a member initializer this runs before the constructor's body, so the signal is
    // ignored before the limit drops.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives, this process can open no further file.
class NoFreeFileHandles {
public:
    NoFreeFileHandles() {
        getrlimit(RLIMIT_NOFILE, &before);
        // dup returns the lowest free number, and the limit is one above the highest number
        // allowed. With 0 to 6 open it returns 7, and a limit of 7 bars every new file while the
        // open ones go on working.
        const int lowestFree = dup(0);
        close(lowestFree);
        const rlimit limit{static_cast<rlim_t>(lowestFree), before.rlim_max};
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~NoFreeFileHandles() { setrlimit(RLIMIT_NOFILE, &before); }

private:
    rlimit before{};
};

constexpr int PAGE_SIZE = 4096;
// The first byte of a page tells its kind in SQLite's file format: table leaves hold the rows,
// index leaves the keys sorted for lookup.
constexpr char TABLE_LEAF = 0x0D;
constexpr char INDEX_LEAF = 0x0A;

class SqliteSettingsTest : public testing::Test {
protected:
    // Opening the file anew shows only what was committed. It also runs the checks and repairs of
    // a launch, and throws if the file cannot be opened.
    Values OnDisk() const { return SqliteSettings(file).All(); }

    /// A saved game of a few dozen pages, each value naming its key.
    Values StoreManyKeys() const {
        Values values{{"gems", 50}, {"profile", R"({"consumableData":{"sc":[777]}})"}};
        for (int number = 0; number < 200; ++number) {
            const std::string key = fmt::format("key-{:03}", number);
            // The padding makes each value 116 characters long, so the rows spread over several
            // pages and one damaged page costs only some of them.
            values[key] = fmt::format("value of {}{:>100}", key, ' ');
        }
        SqliteSettings settings(file);
        for (const auto& [key, value] : values) settings.Set(key, value);
        settings.Commit();
        return values;
    }

    /// Overwrites with noise the page of that kind that holds the text, and tells what the page held.
    std::string DamagePageHolding(const std::string& text, char pageKind) const {
        std::string bytes = ReadWholeFile(file);
        // Skips the first page, which begins with the header of the database and not with its
        // kind.
        for (size_t page = PAGE_SIZE; page < bytes.size(); page += PAGE_SIZE) {
            const std::string held = bytes.substr(page, PAGE_SIZE);
            if (held[0] != pageKind || held.find(text) == std::string::npos) continue;
            // The fixed seed gives the same damage on every run.
            std::mt19937 noise(14);
            for (size_t at = page; at < page + PAGE_SIZE; ++at) bytes[at] = static_cast<char>(noise());
            WriteWholeFile(file, bytes);
            return held;
        }
        ADD_FAILURE() << "no such page holds " << text;
        return {};
    }

    void RunSql(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    LogRecorder log;
    TemporaryFolder folder;
    // Must come after `folder`, since members are initialized in the order of their declaration.
    std::filesystem::path file = folder.Path() / "settings.db";
};

TEST_F(SqliteSettingsTest, ValuesKeepTheirKindsAndReachTheDiskWithTheCommit) {
    // Values that are easily changed on the way: 2.0 could return as an integer, "007" as a
    // number, and the text with a zero byte could end after its first character.
    const Values values{
        {"lives", 5}, {"whole float", 2.0}, {"digits", "007"}, {" it's", std::string("a\0b", 3)}, {"", ""}};
    SqliteSettings settings(file);
    for (const auto& [key, value] : values) settings.Set(key, value);
    EXPECT_EQ(settings.Get("lives"), SettingValue(5));
    EXPECT_EQ(OnDisk(), Values());

    settings.Commit();
    EXPECT_EQ(OnDisk(), values);

    settings.Delete("lives");
    settings.Commit();
    EXPECT_FALSE(OnDisk().contains("lives"));

    settings.DeleteAll();
    // Set after DeleteAll within one commit, so the order of the two must be kept for the value to
    // survive.
    settings.Set("digits", "007");
    settings.Commit();
    EXPECT_EQ(OnDisk(), (Values{{"digits", "007"}}));
}

TEST_F(SqliteSettingsTest, AFailedCommitLeavesTheEarlierStateWholeAndIsTriedAgain) {
    SqliteSettings settings(file);
    settings.Set("gems", 50);
    settings.Commit();

    const std::string profile(1'000'000, 'x');
    settings.Set("gems", 0);
    settings.Set("profile", profile);
    {
        // The profile alone has 1,000,000 bytes, so neither commit can fit into 200,000. Both
        // fail, but the log must tell of it once.
        const FullDisk full(200'000);
        settings.Commit();
        settings.Commit();
    }
    EXPECT_THAT(log.Lines(), testing::ElementsAre(HasSubstr("cannot save")));
    EXPECT_EQ(OnDisk(), (Values{{"gems", 50}}));
    // The failed changes are still held in memory, and the next commit writes them.
    EXPECT_EQ(settings.Get("gems"), SettingValue(0));

    settings.Commit();
    EXPECT_TRUE(OnDisk() == (Values{{"gems", 0}, {"profile", profile}}));
}

TEST_F(SqliteSettingsTest, AFileThatCannotBeReadIsKeptAsideAndANewOneBegun) {
    // In turn no database at all, a file cut off within its second page, and a sound database
    // whose table has other columns. Each round damages the file that the round before left.
    const std::function<void()> damages[] = {
        [&] { WriteWholeFile(file, "This is no database, but it may be precious to somebody."); },
        [&] { std::filesystem::resize_file(file, 5000); },
        [&] { RunSql("DROP TABLE settings; CREATE TABLE settings(other)"); },
    };
    for (int number = 1; const auto& damage : damages) {
        damage();
        const std::string damaged = ReadWholeFile(file);

        SqliteSettings settings(file);
        EXPECT_EQ(settings.All(), Values());
        // The number goes up with every damaged file, so that an earlier copy is not overwritten.
        EXPECT_TRUE(ReadWholeFile(file.string() + ".unreadable-" + std::to_string(number++)) == damaged);
        settings.Set("lives", 5);
        settings.Commit();
        EXPECT_EQ(OnDisk(), (Values{{"lives", 5}}));
    }
    EXPECT_TRUE(log.Contains("unreadable-3"));
}

TEST_F(SqliteSettingsTest, ABadPageThatNoReadTouchesIsFoundAtTheStart) {
    Values values = StoreManyKeys();
    // Reading all rows goes through the table and not the index, so only a check of the whole file
    // can notice this.
    DamagePageHolding("key-150", INDEX_LEAF);
    const std::string damaged = ReadWholeFile(file);

    SqliteSettings settings(file);
    EXPECT_TRUE(settings.All() == values) << "the table itself is whole";
    EXPECT_TRUE(ReadWholeFile(file.string() + ".unreadable-1") == damaged);
    // Writing an existing key has to look it up in the index, which works only if the new file has
    // a whole one.
    settings.Set("key-150", 150);
    settings.Commit();
    EXPECT_FALSE(log.Contains("cannot save"));
    values["key-150"] = 150;
    EXPECT_TRUE(OnDisk() == values);
}

TEST_F(SqliteSettingsTest, WhatCanBeReadOfADamagedFileGoesOnInTheNewOne) {
    Values values = StoreManyKeys();
    const std::string lost = DamagePageHolding("value of key-120", TABLE_LEAF);
    const std::string damaged = ReadWholeFile(file);
    // What may be missing is worked out from the page itself: exactly the keys whose values it
    // held.
    std::erase_if(values, [&](const auto& entry) { return lost.find("value of " + entry.first) != std::string::npos; });
    // Guards the test itself: rows before and after the gap must remain, and the gap must be real.
    ASSERT_TRUE(values.contains("profile") && values.contains("key-199") && !values.contains("key-120"));

    EXPECT_TRUE(SqliteSettings(file).All() == values);
    EXPECT_TRUE(ReadWholeFile(file.string() + ".unreadable-1") == damaged);
    EXPECT_TRUE(OnDisk() == values);
    EXPECT_TRUE(log.Contains("settings that could be read go on"));
}

TEST_F(SqliteSettingsTest, ADamagedFileStaysInItsPlaceUntilTheDiskHoldsANewOne) {
    const Values values = StoreManyKeys();
    DamagePageHolding("key-150", INDEX_LEAF);
    const std::string damaged = ReadWholeFile(file);
    {
        // With no file able to grow, the new one cannot be written, so the damaged one must not be
        // moved yet.
        const FullDisk full(0);
        EXPECT_THROW(SqliteSettings settings(file), std::runtime_error);
    }
    EXPECT_TRUE(ReadWholeFile(file) == damaged);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".unreadable-1"));
    // With the limit gone, this next opening makes the repair that failed before.
    EXPECT_TRUE(OnDisk() == values);
}

TEST_F(SqliteSettingsTest, AFileOutOfReachIsLeftWhereItIsAndTheReasonTold) {
    RunSql("PRAGMA journal_mode = WAL; CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
           "INSERT INTO settings VALUES ('gems', 50)");
    {
        // Ends with its block, as the checks below open files themselves.
        const NoFreeFileHandles none;
        EXPECT_THAT([&] { SqliteSettings settings(file); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("Too many open files")));
    }
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".unreadable-1"));
    EXPECT_EQ(OnDisk(), (Values{{"gems", 50}}));
}

TEST_F(SqliteSettingsTest, AFullDiskAtLaunchIsNotTakenForADamagedFile) {
    // In WAL mode even a reader needs a shared-memory file beside the database, and closing the
    // last connection removed it. Making it again takes room on the disk, so a mere read fails
    // here.
    RunSql("PRAGMA journal_mode = WAL; CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
           "INSERT INTO settings VALUES ('gems', 50)");
    const auto isRefused = [&] {
        const FullDisk full(0);
        // Reduced to a bool under the limit and checked outside it, since the limit would also
        // hold for a file that the test's output goes to.
        return testing::Value([&] { OnDisk(); }, testing::Throws<std::runtime_error>());
    };
    EXPECT_TRUE(isRefused());
    EXPECT_EQ(OnDisk(), (Values{{"gems", 50}}));
}

}  // namespace
