#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

#include "driver/LogRecorder.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/storage/SqliteSettings.h"
#include "support/Files.h"

namespace {

using Values = std::map<std::string, SettingValue>;

/// While it lives, no file of this process can grow beyond a size.
class FullDisk {
public:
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
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class SqliteSettingsTest : public testing::Test {
protected:
    Values OnDisk() const { return SqliteSettings(file).All(); }

    void RunSql(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    LogRecorder log;
    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "settings.db";
};

TEST_F(SqliteSettingsTest, ValuesKeepTheirKindsAndReachTheDiskWithTheCommit) {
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
        const FullDisk full(200'000);
        settings.Commit();
        settings.Commit();
    }
    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("cannot save")));
    EXPECT_EQ(OnDisk(), (Values{{"gems", 50}}));
    EXPECT_EQ(settings.Get("gems"), SettingValue(0));

    settings.Commit();
    EXPECT_TRUE(OnDisk() == (Values{{"gems", 0}, {"profile", profile}}));
}

TEST_F(SqliteSettingsTest, AFileThatCannotBeReadIsKeptAsideAndANewOneBegun) {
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
        EXPECT_TRUE(ReadWholeFile(file.string() + ".unreadable-" + std::to_string(number++)) == damaged);
        settings.Set("lives", 5);
        settings.Commit();
        EXPECT_EQ(OnDisk(), (Values{{"lives", 5}}));
    }
    EXPECT_TRUE(log.Contains("unreadable-3"));
}

TEST_F(SqliteSettingsTest, AFullDiskAtLaunchIsNotTakenForADamagedFile) {
    RunSql("PRAGMA journal_mode = WAL; CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
           "INSERT INTO settings VALUES ('gems', 50)");
    const auto isRefused = [&] {
        const FullDisk full(0);
        return testing::Value([&] { OnDisk(); }, testing::Throws<std::runtime_error>());
    };
    EXPECT_TRUE(isRefused());
    EXPECT_EQ(OnDisk(), (Values{{"gems", 50}}));
}

}  // namespace
