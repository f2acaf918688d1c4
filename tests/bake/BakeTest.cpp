/*
 * Runs the bake over whole content folders and checks its messages, what it redoes after a change,
 * what it cleans up and what goes into a package. Two helpers write a shipped set and a package,
 * and the tests use either or both. Most of the checks depend on several bakes in the same folder,
 * where the cache and the earlier results are still there.
 */
#include <gmock/gmock.h>
#include <zip.h>

#include <set>

#include "bake/BakeFixture.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class BakeTest : public BakeFixture {
protected:
    /// Stands in for the real script: the "sound" is its source and the shared file.
    static constexpr auto RENDER = "#!/bin/sh\ncat \"$1\" lib/shared >\"$2\"";

    void WriteSomeOfEverything() const {
        // The Pan gets its name through two imports, names and then pan, so a change to the last
        // file tests an indirect dependency. The Pot imports nothing and serves as the resource
        // that must stay as it is.
        Write({{"lib/names.libsonnet", "{ pan: import 'pan.libsonnet' }"},
               {"lib/pan.libsonnet", "'Pan'"},
               {"pan.jsonnet", "{ 'Tools/Pan': { name: (import 'lib/names.libsonnet').pan } }"},
               {"pot.jsonnet", "{ 'Tools/Pot': { name: 'Pot' } }"},
               {"art/kit/a.svg", Sheet(Square("one") + Square("two"))},
               {"sound/render", RENDER},
               {"sound/lib/shared", "!"},
               {"sound/ding.sox", "ding"}});
    }

    void WritePackage() const {
        // What makes a folder a package is its package.json. The folder cafe-two has none, so its
        // document is shipped, although its path starts with the same letters as the package's.
        Write({{"restaurants/cafe/package.json", R"({"id": "r9", "art": ["cafe"]})"},
               {"restaurants/cafe/kitchen.jsonnet",
                "{ Cafe: { name: 'Cafe', components: [{ class: 'Image', sprite: 'cafe/cup' }] } }"},
               {"restaurants/cafe-two/kitchen.jsonnet", "{ Shipped: { name: 'Shipped' } }"},
               {"art/cafe/a.svg", Sheet(Square("cup"))}});
    }

    std::set<std::string> NamesInZip(const std::string& path) const {
        std::set<std::string> names;
        // Opened for reading only, and discarded below, which closes the archive without writing
        // to it.
        zip_t* archive = zip_open((folder / path).c_str(), ZIP_RDONLY, nullptr);
        // The names are copied into strings, since the pointers belong to the archive and end with
        // it. The set sorts them, so a test can list them in a fixed order.
        for (int i = 0; i < zip_get_num_entries(archive, 0); ++i) names.insert(zip_get_name(archive, i, 0));
        zip_discard(archive);
        return names;
    }
};

TEST_F(BakeTest, BrokenSourcesNameThePlace) {
    struct Case {
        Sources sources;
        std::vector<std::string> said;
    };
    // The words are looked for one by one, so their order in the message is free. In the first
    // case the value is missing on the second line, hence ":2". In the second, the failure lies in
    // an imported file, and both that file and the importing one must be named. The last case has
    // two unrelated broken files, and one bake must report both.
    const std::vector<Case> cases{
        {{{"a.jsonnet", "{\n A: }"}}, {"content/a.jsonnet:2"}},
        {{{"a.jsonnet", "import 'b.libsonnet'"}, {"b.libsonnet", "assert false : 'four seats'; {}"}},
         {"content/a.jsonnet", "four seats", "content/b.libsonnet:1"}},
        {{{"a.jsonnet", "import 'gone.libsonnet'"}}, {"content/a.jsonnet", "gone.libsonnet"}},
        {{{"a.jsonnet", "[]"}}, {"content/a.jsonnet: must evaluate to an object"}},
        {{{"a.jsonnet", "{ '../A': {} }"}}, {"content/a.jsonnet", "not a resource path"}},
        {{{"a.jsonnet", "{ A: {} }"}, {"b.jsonnet", "{ A: {} }"}}, {"content/a.jsonnet", "content/b.jsonnet"}},
        {{{"levels/7.json", "{\n,"}}, {"content/levels/7.json", "line 2"}},
        {{{"art/kit/a.svg", Sheet("<g></svg>")}}, {"content/art/kit/a.svg: line 2"}},
        {{{"art/kit/a.svg", Sheet(Square("x") + Square("x"))}}, {"content/art/kit/a.svg: id \"x\""}},
        {{{"art/kit/a.svg", Sheet(Square("x", "url(#gold)"))}}, {"content/art/kit/a.svg: x:", "\"gold\""}},
        {{{"art/kit/a.svg", Sheet("<defs><use href='#y'/></defs>")}}, {"content/art/kit/a.svg", "\"y\""}},
        {{{"art/kit/a.svg", Sheet("<include href='b.svg'/>")}}, {"content/art/kit/a.svg", "b.svg"}},
        {{{"art/kit/a.svg", Sheet("<g id='x' data-box='0 0 8'/>")}}, {"content/art/kit/a.svg: kit/x: data-box"}},
        {{{"art/kit/a.svg", Sheet(Square("x"))}, {"art/kit/b.svg", Sheet(Square("x"))}}, {"a.svg", "b.svg", "kit/x"}},
        {{{"sound/render", "#!/bin/sh\necho flat note; exit 1"}, {"sound/a.abc", ""}}, {"sound/a.abc", "flat note"}},
        {{{"restaurants/a/package.json", R"({"id": "a", "art": ["gone"]})"}}, {"a/package.json", "\"gone\""}},
        {{{"a.jsonnet", "error 'first'"}, {"art/kit/a.svg", "<"}}, {"content/a.jsonnet", "content/art/kit/a.svg"}},
    };
    for (const auto& [sources, said] : cases) {
        // Labels a failure with the text of the case's first file in path order, as the sources
        // are a sorted map.
        SCOPED_TRACE(sources.begin()->second);
        // Write does not delete anything, so without this the broken files of earlier cases would
        // go on failing the bake.
        fs::remove_all(folder / "content");
        Write(sources);
        EXPECT_FALSE(Bake());
        for (const std::string& words : said) EXPECT_THAT(output, HasSubstr(words));
    }
}

TEST_F(BakeTest, RedoesOnlyWhatAChangeReaches) {
    struct Case {
        std::string source, text, resource;
        int steps;
    };
    WriteSomeOfEverything();
    ASSERT_TRUE(Bake()) << output;
    // Taken after the first bake and compared at the end, to show that no later bake has written
    // this file again.
    const auto untouched = fs::last_write_time(folder / "resources/Tools/Pot.json");

    // The edits build on one another, which is why the Pan is still a Wok at the end. The number
    // of steps is exact: more would mean that something unconcerned was redone, fewer that
    // something was missed. The shared sound file is not a sound itself, yet the ding has to
    // follow it.
    for (const auto& [source, text, resource, steps] : {
             Case{"lib/pan.libsonnet", "'Wok'", "Tools/Pan.json", 1},
             Case{"art/kit/a.svg", Sheet(Square("one") + Square("two", "blue")), "textures/kit-0.png", 2},
             Case{"sound/ding.sox", "dong", "sounds/ding.ogg", 1},
             Case{"sound/lib/shared", "?", "sounds/ding.ogg", 1},
         }) {
        SCOPED_TRACE(source);
        const std::string before = Read("resources/" + resource);
        Write({{source, text}});
        ASSERT_TRUE(Bake()) << output;
        EXPECT_THAT(output, HasSubstr(": " + std::to_string(steps) + " baked anew"));
        EXPECT_NE(Read("resources/" + resource), before);
    }

    // Nothing has changed since the last bake, so this one has to succeed without printing a word.
    ASSERT_TRUE(Bake());
    EXPECT_EQ(output, "");
    EXPECT_EQ(Read("resources/Tools/Pan.json"), R"({"name":"Wok"})");
    EXPECT_EQ(fs::last_write_time(folder / "resources/Tools/Pot.json"), untouched);
}

TEST_F(BakeTest, RemovesItsOwnStaleFilesAndRestoresMissingOnes) {
    WriteSomeOfEverything();
    WritePackage();
    ASSERT_TRUE(Bake()) << output;
    // One rename makes two cases: a baked file goes missing, and a file that the bake did not make
    // turns up among its results.
    fs::rename(folder / "resources/Tools/Pan.json", folder / "resources/not-baked.txt");
    fs::remove(folder / "content/pot.jsonnet");
    // Its art goes with the package, since the shipped art holds no sprite that nothing shows.
    fs::remove_all(folder / "content/restaurants");
    fs::remove_all(folder / "content/art/cafe");

    ASSERT_TRUE(Bake()) << output;
    EXPECT_FALSE(Exists("resources/Tools/Pot.json"));
    // The package's file is gone, but the folder itself must still be there, as is_empty throws
    // for a path that does not exist.
    EXPECT_TRUE(fs::is_empty(folder / "packages"));
    // The Pan's source has not changed, so the bake must notice the missing result as well as
    // changed sources.
    EXPECT_TRUE(Exists("resources/Tools/Pan.json"));
    EXPECT_TRUE(Exists("resources/not-baked.txt"));
}

TEST_F(BakeTest, APackageHoldsItsOwnAndTheShippedResourcesDoNot) {
    WriteSomeOfEverything();
    WritePackage();
    ASSERT_TRUE(Bake()) << output;

    // ElementsAre allows no further entries, so the shipped documents, art and sounds are all kept
    // out. Upper case sorts before lower case, which puts Cafe.json first.
    EXPECT_THAT(NamesInZip("packages/r9"), testing::ElementsAre("Cafe.json", "sprites.json", "textures/cafe-0.png"));
    EXPECT_FALSE(Exists("resources/Cafe.json"));
    EXPECT_FALSE(Exists("resources/textures/cafe-0.png"));
    EXPECT_THAT(Read("resources/sprites.json"), Not(HasSubstr("cafe/cup")));
    // Comes from cafe-two, the folder beside the package that is not one.
    EXPECT_TRUE(Exists("resources/Shipped.json"));
}

TEST_F(BakeTest, APackageIsTheSameWhereverAndWheneverItIsBaked) {
    WritePackage();
    ASSERT_TRUE(Bake()) << output;
    const std::string first = Read("packages/r9");

    // Without its cache the bake has to make the package again and cannot hand back the earlier
    // result.
    fs::remove_all(folder / "cache");
    // Moves the local time to five and a half hours ahead of UTC. Zip entries traditionally carry
    // a local time without a zone, so a clock time taken from the machine would change the bytes.
    ASSERT_TRUE(Bake("TZ=IST-5:30")) << output;
    EXPECT_EQ(Read("packages/r9"), first);
}

}  // namespace
