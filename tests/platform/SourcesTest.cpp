/*
 * Checks what the game accepts from outside: zip packages, files in a folder, PNG pictures and
 * links. Sources answer a missing file with an empty optional, while a package or picture that
 * cannot be used throws. The tests write their files into a temporary folder of their own.
 */
#include <gmock/gmock.h>
#include <zip.h>

#include "engine/outside/Links.h"
#include "platform/files/FolderSource.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/files/ZipSource.h"
#include "platform/video/Png.h"
#include "platform/video/Screenshot.h"
#include "support/Files.h"
#include "support/Zips.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ZipSource, OutlivesItsFile) {
    const TemporaryFolder folder;
    WriteWholeFile(folder.Path() / "package", Zip({{"Shops/ice-cream.json", "{}"}, {"empty", ""}}));
    const ZipSource source(folder.Path() / "package");
    // The file goes before the first read, so everything below must come from what the constructor
    // took hold of.
    std::filesystem::remove(folder.Path() / "package");

    EXPECT_THAT(source.List(), ElementsAre("Shops/ice-cream.json", "empty"));
    EXPECT_EQ(source.Read("Shops/ice-cream.json"), "{}");
    EXPECT_EQ(source.Read("missing"), std::nullopt);
}

TEST(ZipSource, RefusesWhatIsNotASoundPackage) {
    // Stored without compression, so that the text stands in the bytes as it is and can be swapped
    // for one of the same length. The offsets then still fit, and only the checksum tells of the
    // change.
    const std::string sound = Zip({{"a", "pani puri"}}, ZIP_CM_STORE);
    // Cutting 10 bytes breaks the 22-byte record that ends a zip. A false size is refused either
    // way: 3,000,000,000 as too much, 10 as damage.
    const std::pair<std::string, const char*> cases[] = {
        {"<html>Not found</html>", "not a zip"},
        {sound.substr(0, sound.size() - 10), "not a zip"},
        {Replaced(sound, "pani", "dahi"), "damaged"},
        {Zip({{"textures/../../settings.db", "x"}}), "outside itself"},
        {Zip({{"/etc/passwd", "x"}}), "outside itself"},
        {ZipClaiming(3'000'000'000), "unpacks to more"},
        {ZipClaiming(10), "damaged"},
    };
    const TemporaryFolder folder;
    for (const auto& [bytes, reason] : cases) {
        WriteWholeFile(folder.Path() / "package", bytes);
        EXPECT_THAT([&] { ZipSource(folder.Path() / "package"); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}

TEST(FolderSource, ReadsNothingOutsideItsFolder) {
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "resources/fonts");
    WriteWholeFile(folder.Path() / "resources/fonts/inner", "inner");
    WriteWholeFile(folder.Path() / "outer", "outer");

    const FolderSource source(folder.Path() / "resources");
    EXPECT_EQ(source.Read("fonts/inner"), "inner");
    // Joining an absolute path to a folder yields the absolute path alone, so it would lead
    // outside just as ".." does. "fonts" and the empty name are folders, not files.
    for (const std::string& file : std::vector<std::string>{"../outer", folder.Path() / "outer", "fonts", ""}) {
        EXPECT_EQ(source.Read(file), std::nullopt) << file;
    }
}

TEST(Png, AnOversizedOrBrokenPictureIsRefused) {
    const TemporaryFolder folder;
    Screenshot{100, 1, std::vector<Screenshot::Pixel>(100)}.Save(folder.Path() / "sound");
    Screenshot{5000, 1, std::vector<Screenshot::Pixel>(5000)}.Save(folder.Path() / "wide");
    // The first 40 bytes hold the signature (8) and the whole header chunk (25), so the size can
    // be read but the pixels are missing.
    WriteWholeFile(folder.Path() / "cut", ReadWholeFile(folder.Path() / "sound").substr(0, 40));

    const FolderSource source(folder.Path());
    EXPECT_TRUE(ReadPng(source, "sound"));
    for (const char* file : {"wide", "cut", "missing"}) EXPECT_THROW(ReadPng(source, file), std::runtime_error) << file;
}

TEST(Links, OnlyWebAndStorePagesAreOpened) {
    for (const char* link : {"https://example.com/a?b", "http://example.com", "market://details?id=x"}) {
        EXPECT_TRUE(IsSafeLink(link)) << link;
    }
    // The last two contain an accepted scheme, but one has it in the middle and the other is
    // followed by a space.
    for (const char* link : {"", "file:///etc/passwd", "/bin/sh", "javascript:http://", "https://a --flag"}) {
        EXPECT_FALSE(IsSafeLink(link)) << link;
    }
}

}  // namespace
