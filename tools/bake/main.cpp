/*
 * The command line of the baker. main parses the options, and Run bakes the content, writes the
 * resources and the packages, and only then checks the result, so a failed check leaves the
 * written files in place. Errors travel as exceptions up to main, which prints them and returns a
 * failing exit code. One cache serves the content, the base, the packages and the check.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/BakedContent.h"
#include "bake/Check.h"
#include "bake/core/Parallel.h"

namespace bake {
namespace {

// An empty `packages` or `cache` stands for the default beside `out`, which Run fills in.
struct Options {
    fs::path content;
    std::optional<fs::path> base;
    fs::path out;
    fs::path packages;
    fs::path cache;
};

void WritePackages(const std::vector<Package>& packages, const fs::path& folder, Cache& cache) {
    auto zips = ParallelMap(packages, [&](const Package& package) { return package.Zip(cache); });
    ResourceTree tree;
    // Each zip is filed under its package's id alone, so two packages with the same id make Add
    // fail.
    for (size_t i = 0; i < packages.size(); ++i) tree.Add(packages[i].id, {std::move(zips[i]), packages[i].manifest});
    tree.WriteTo(folder);
}

void Run(const Options& options) {
    // The output folder need not exist yet, which is why the path is resolved weakly. Run from
    // /work, `--out build/resources` gives /work/build.
    const fs::path besideOut = fs::weakly_canonical(fs::absolute(options.out) / "..");
    Cache cache(options.cache.empty() ? besideOut / "bake-cache" : options.cache);
    const BakedContent content = BakeContent(options.content, options.base, cache);
    content.shipped.WriteTo(options.out);
    WritePackages(content.packages, options.packages.empty() ? besideOut / "packages" : options.packages, cache);

    std::optional<ResourceTree> base;
    // The base is baked without a base of its own, and only its shipped tree is kept, for the
    // check.
    if (options.base) base = BakeContent(*options.base, std::nullopt, cache).shipped;
    Check(content, base ? &*base : nullptr, cache);

    // A run that found everything in the cache prints nothing and leaves the cache unpruned. The
    // count is read last, so that it takes in the work for the base and the check.
    if (cache.Misses() == 0) return;
    fmt::print("{}: {} baked anew\n", options.content.string(), cache.Misses());
    cache.Prune();
}

}  // namespace
}  // namespace bake

#ifdef __SANITIZE_ADDRESS__
// The font look-up under the SVG renderer keeps a cache for the life of the process, which the leak check would fail
// the build on.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
#endif

int main(int argc, char** argv) {
    bake::Options options;
    CLI::App app("Turns a content folder into the game's resources and packages, redoing only what changed.");
    app.add_option("--content", options.content, "The sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--base", options.base, "Content that these sources add to and may use")
        ->check(CLI::ExistingDirectory);
    app.add_option("--out", options.out, "Where the resources go")->required();
    app.add_option("--packages", options.packages, "Where the packages go (default: packages, beside --out)");
    app.add_option("--cache", options.cache, "Where results are kept (default: bake-cache, beside --out)")
        ->envname("PANTRY_BLOOM_BAKE_CACHE");
    // Returns from main itself, after a request for help as well as after a wrong argument.
    CLI11_PARSE(app, argc, argv);

    try {
        bake::Run(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
