/*
 * Turns a content folder into the shipped resources and the packages that are downloaded apart
 * from them. `BakeContent` first bakes all sources into `Ingredients`, then finds the packages and
 * shares documents and art out between them and the shipped tree. Levels and sounds go to the
 * shipped tree alone. The packages have to be found before the sharing, because their manifests
 * decide what they own.
 */
#include "bake/BakedContent.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/art/Atlas.h"
#include "bake/core/BakeError.h"
#include "bake/core/Parallel.h"
#include "bake/documents/Documents.h"
#include "bake/sound/Sounds.h"

namespace bake {
namespace {

// Both fonts are read from where the system installs them, and only for content without a base, so
// an addition can be baked on a machine that lacks them.
constexpr auto BODY_FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr auto TITLE_FONT = "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf";

/// What each kind of source gave, before it is shared out between the shipped resources and the packages.
struct Ingredients {
    std::vector<ResourceTree> documents;
    std::vector<Atlas> atlases;
    ResourceTree levels;
    ResourceTree sounds;
};

Ingredients BakeSources(const fs::path& folder, const std::vector<fs::path>& libraryFolders, Cache& cache) {
    Ingredients baked;
    const auto evaluate = [&](const fs::path& file) { return BakeDocuments(file, libraryFolders, cache); };
    // The steps run at the same time without a lock, which holds as long as each one writes only
    // its own member of `baked`. A step that needs another's result cannot be added here.
    const std::vector<std::function<void()>> steps{
        [&] { baked.documents = ParallelMap(FindFiles(folder, ".jsonnet"), evaluate); },
        [&] { baked.atlases = BakeAtlases(folder / "art", cache); },
        [&] { baked.levels = BakeLevels(folder / "levels"); },
        [&] { baked.sounds = BakeSounds(folder / "sound", cache); },
    };
    ParallelFor(steps.size(), [&](size_t i) { steps[i](); });
    return baked;
}

void ShareOutDocuments(const std::vector<ResourceTree>& documents, BakedContent& content) {
    // Gathered first, since a path must be unique across the packages too.
    ResourceTree all;
    for (const ResourceTree& tree : documents) all.Merge(tree);
    for (const auto& [path, file] : all.Files()) {
        const auto holdsFile = [&source = file.source](const Package& package) { return package.HoldsSource(source); };
        // The first package whose folder holds the source gets the document; one that lies in no
        // package's folder is shipped.
        const auto owner = std::ranges::find_if(content.packages, holdsFile);
        (owner == content.packages.end() ? content.shipped : owner->resources).Add(path, file);
    }
}

// Writes a single index for all the given atlases. With none, the tree still gets a `sprites.json`
// that holds an empty object.
void AddAtlases(ResourceTree& tree, const std::vector<const Atlas*>& atlases, const fs::path& source) {
    std::vector<Atlas::Sprite> sprites;
    for (const Atlas* atlas : atlases) {
        tree.Merge(atlas->textures);
        sprites.insert(sprites.end(), atlas->sprites.begin(), atlas->sprites.end());
    }
    tree.Add("sprites.json", {SpriteIndex(sprites), source});
}

// Returns pointers into `atlases`, so that vector must stay alive and unchanged while they are
// used.
std::vector<const Atlas*> AtlasesOf(const Package& package, const std::vector<Atlas>& atlases) {
    std::vector<const Atlas*> held;
    for (const std::string& name : package.atlases) {
        const auto atlas = std::ranges::find(atlases, name, &Atlas::name);
        // The error points at the manifest, since that is where the unknown name was written.
        if (atlas == atlases.end()) throw BakeError(package.manifest, fmt::format("no art folder \"{}\"", name));
        held.push_back(&*atlas);
    }
    return held;
}

// An atlas is shipped only if no package names it. One that two packages name is put into both, so
// that neither depends on the other.
void ShareOutArt(const std::vector<Atlas>& atlases, const fs::path& artFolder, BakedContent& content) {
    std::vector<const Atlas*> shipped;
    for (const Atlas& atlas : atlases) {
        const auto holdsAtlas = [&](const Package& package) { return package.HoldsAtlas(atlas.name); };
        if (std::ranges::none_of(content.packages, holdsAtlas)) shipped.push_back(&atlas);
    }
    AddAtlases(content.shipped, shipped, artFolder);
    for (Package& package : content.packages) {
        AddAtlases(package.resources, AtlasesOf(package, atlases), package.manifest);
    }
}

}  // namespace

BakedContent BakeContent(const fs::path& folder, const std::optional<fs::path>& base, Cache& cache) {
    std::vector libraryFolders{folder};
    if (base) libraryFolders.push_back(*base);
    Ingredients baked = BakeSources(folder, libraryFolders, cache);

    // At this point the packages have an id and a list of atlases but no resources; the next two
    // calls fill them.
    BakedContent content{.packages = FindPackages(folder / "restaurants")};
    ShareOutDocuments(baked.documents, content);
    ShareOutArt(baked.atlases, folder / "art", content);
    content.shipped.Merge(std::move(baked.levels));
    content.shipped.Merge(std::move(baked.sounds));
    if (!base) {
        content.shipped.Add("fonts/body.ttf", {ReadFile(BODY_FONT), BODY_FONT});
        content.shipped.Add("fonts/title.ttf", {ReadFile(TITLE_FONT), TITLE_FONT});
    }
    return content;
}

}  // namespace bake
