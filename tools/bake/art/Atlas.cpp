/*
 * Bakes each art folder into an atlas: texture pages as PNG and, for each sprite, a JSON entry
 * that says where it lies. `BakeAtlas` reads the sheets, packs the drawings into pages, renders
 * the pages and then writes the entries, while `SpriteIndex` later joins the entries of chosen
 * atlases into one document. Pages and places refer to drawings by pointer, so the drawings must
 * live until the entries are written. Pictures are cached per drawing and per page, so a changed
 * drawing causes only itself and its page to be made again.
 */
#include "bake/art/Atlas.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "bake/art/Page.h"
#include "bake/art/Sheet.h"
#include "bake/core/BakeError.h"
#include "bake/core/Parallel.h"

namespace bake {
namespace {

// Only the SVG text counts, so renaming a sprite does not render it again.
Fingerprint InputsOf(const Drawing& drawing) { return Fingerprint("sprite 1").Add(drawing.svg); }

Fingerprint InputsOf(const Page& page) {
    Fingerprint inputs("page 1");
    inputs.Add(fmt::format("{} {} {}", page.width, page.height, page.margin));
    for (const auto& [drawing, left, top] : page.places) {
        // Uses the drawing's fingerprint in place of its pixels, so a page's key is known without
        // rendering anything.
        inputs.Add(fmt::format("{} {} {}", InputsOf(*drawing).Hex(), left, top));
    }
    return inputs;
}

std::string PngOf(const Drawing& drawing, Cache& cache) {
    return cache.Fetch(InputsOf(drawing), [&] { return drawing.Render().ToPng(); });
}

std::string PngOf(const Page& page, Cache& cache) {
    // A drawing alone on its page is the page, so its own picture is used and not stored a second
    // time under a page key.
    if (page.places.size() == 1) return PngOf(*page.places[0].drawing, cache);
    return cache.Fetch(InputsOf(page), [&] {
        Bitmap bitmap(page.width, page.height);
        // The pastes run at the same time into one bitmap, which relies on the places not
        // overlapping.
        ParallelFor(page.places.size(), [&](size_t i) {
            const auto& [drawing, left, top] = page.places[i];
            bitmap.Paste(Bitmap::FromPng(PngOf(*drawing, cache)), left, top, page.margin);
        });
        return bitmap.ToPng();
    });
}

std::string IndexEntry(const std::string& texture, const Page& page, const Page::Place& place) {
    const Drawing& drawing = *place.drawing;
    const Drawing::Box& box = drawing.box;
    // Held as doubles, since dividing the whole numbers below would otherwise give 0 for nearly
    // every edge.
    const double width = page.width, height = page.height;
    const int right = place.left + drawing.PixelWidth(), bottom = place.top + drawing.PixelHeight();
    // On a page of 200 by 100, a drawing of 100 by 40 pixels at left 50 and top 20 gets the `uv`
    // 0.25, 0.2, 0.75, 0.6. The pivot is the drawing's origin as a share of its box, measured from
    // the left and from the bottom: a box at x -20, y -30 of 80 by 40 gives 0.25, 0.25.
    nlohmann::json entry{{"texture", texture},
                         {"uv", {place.left / width, place.top / height, right / width, bottom / height}},
                         {"size", {box.width * drawing.size, box.height * drawing.size}},
                         {"pivot", {-box.x / box.width, (box.y + box.height) / box.height}}};
    if (!drawing.slice.empty()) {
        entry["slice"] = drawing.slice;
        // The slice is given in the drawing's units and is scaled like `size` above, so the two
        // stay comparable.
        for (auto& side : entry["slice"]) side = side.get<double>() * drawing.size;
    }
    return entry.dump();
}

std::vector<Drawing> ReadSheets(const fs::path& folder, const std::string& atlas) {
    std::vector<Drawing> drawings;
    const auto read = [&](const fs::path& file) { return ReadSheet(file, atlas); };
    for (auto& sheet : ParallelMap(FindFiles(folder, ".svg"), read)) std::ranges::move(sheet, back_inserter(drawings));
    return drawings;
}

Atlas BakeAtlas(const fs::path& folder, Cache& cache) {
    Atlas atlas{.name = folder.filename()};
    const auto drawings = ReadSheets(folder, atlas.name);
    const auto pages = PackPages(drawings);
    // The results must come in the order of `pages`, because picture and page are matched by index
    // below.
    auto pngs = ParallelMap(pages, [&](const Page& page) { return PngOf(page, cache); });
    for (size_t i = 0; i < pages.size(); ++i) {
        const std::string texture = fmt::format("textures/{}-{}.png", atlas.name, i);
        atlas.textures.Add(texture, {std::move(pngs[i]), folder});
        for (const Page::Place& place : pages[i].places) {
            atlas.sprites.push_back({place.drawing->name, place.drawing->source, IndexEntry(texture, pages[i], place)});
        }
    }
    return atlas;
}

void CheckNamesAreUnique(const std::vector<Atlas>& atlases) {
    std::map<std::string, fs::path> sourceByName;
    std::vector<std::string> faults;
    for (const Atlas& atlas : atlases) {
        for (const auto& [name, source, entry] : atlas.sprites) {
            // `emplace` keeps the first source of a name, so each later drawing is reported
            // against that one. All clashes are gathered before throwing, so they can be mended in
            // one go.
            const auto [first, isNew] = sourceByName.emplace(name, source);
            if (isNew) continue;
            faults.push_back(
                fmt::format("{}: sprite \"{}\" is also drawn in {}", source.string(), name, first->second.string()));
        }
    }
    ThrowIfAny(faults);
}

}  // namespace

std::vector<Atlas> BakeAtlases(const fs::path& artFolder, Cache& cache) {
    // Content without art is allowed and gives no atlases.
    if (!fs::is_directory(artFolder)) return {};
    // A directory is listed in no particular order; the sorted set makes the order of the atlases,
    // and so of the index, the same on each run.
    std::set<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(artFolder)) {
        if (entry.is_directory() && entry.path().filename() != "lib") folders.insert(entry.path());
    }
    auto atlases = ParallelMap(std::vector(folders.begin(), folders.end()),
                               [&](const fs::path& folder) { return BakeAtlas(folder, cache); });
    CheckNamesAreUnique(atlases);
    return atlases;
}

std::string SpriteIndex(const std::vector<Atlas::Sprite>& sprites) {
    std::vector<std::string> members;
    // An entry is JSON text already and goes in as it is, while the name is dumped so that it is
    // quoted and escaped. Names must be unique by now, since nothing here would notice a repeated
    // key.
    for (const auto& sprite : sprites) members.push_back(nlohmann::json(sprite.name).dump() + ":" + sprite.entry);
    return fmt::format("{{{}}}", fmt::join(members, ",\n"));
}

}  // namespace bake
