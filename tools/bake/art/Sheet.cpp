/*
 * Turns the marked elements of an SVG sheet into Drawings, each with a complete SVG document of
 * its own. SvgLibrary loads the sheet with its includes and supplies an element with its
 * definitions; the code here reads the geometry from data attributes and wraps the text in a root
 * that shows just the sprite's box. Geometry is read first, because the root's size and viewBox
 * depend on it.
 */
#include "bake/art/Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "bake/art/SvgLibrary.h"
#include "bake/core/BakeError.h"

namespace bake {
namespace {

// The largest texture that every graphics driver takes.
constexpr int MAX_SPRITE_SIDE = 4096;

[[noreturn]] void Fail(const Drawing& drawing, const std::string& message) {
    throw BakeError(drawing.source, drawing.name + ": " + message);
}

/// The `count` numbers of an attribute, or none if it is absent.
std::vector<double> Numbers(const Drawing& drawing, pugi::xml_attribute attribute, size_t count) {
    if (!attribute) return {};
    std::istringstream text(attribute.value());
    std::vector<double> numbers(std::istream_iterator<double>(text), {});
    // Reading stops at the first thing that is no number, and only a stop at the end of the text
    // counts as success. For a count of 4, both "0 0 10" and "0 0 10 10 px" are refused.
    if (numbers.size() != count || !text.eof()) {
        Fail(drawing, fmt::format("{} must be {} number{}", attribute.name(), count, count == 1 ? "" : "s"));
    }
    return numbers;
}

void ReadGeometry(Drawing& drawing, pugi::xml_node sprite) {
    const auto box = Numbers(drawing, sprite.attribute("data-box"), 4);
    const auto scale = Numbers(drawing, sprite.attribute("data-scale"), 1);
    const auto size = Numbers(drawing, sprite.attribute("data-size"), 1);
    // Indexing is valid because ReadSheet passes only sprites that have a data-box, and Numbers
    // returns nothing only for an absent attribute.
    drawing.box = {box[0], box[1], box[2], box[3]};
    drawing.scale = scale.empty() ? 1 : scale[0];
    drawing.size = size.empty() ? 1 : size[0];
    drawing.slice = Numbers(drawing, sprite.attribute("data-slice"), 4);

    const auto [shorter, longer] = std::minmax(drawing.box.width, drawing.box.height);
    if (shorter <= 0 || drawing.scale <= 0 || drawing.size <= 0) Fail(drawing, "has no area");
    // The limit applies to stored pixels: a side of 1500 passes at scale 2 with 3000, but fails at
    // scale 3 with 4500.
    if (longer * drawing.scale > MAX_SPRITE_SIDE) {
        Fail(drawing, fmt::format("is over {} pixels long: split it or lower its data-scale", MAX_SPRITE_SIDE));
    }
    const auto& slice = drawing.slice;
    // Opposite insets may meet but not overlap: in a box 100 wide, left 60 and right 40 pass,
    // while 60 and 50 fail.
    if (!slice.empty() && (slice[0] + slice[2] > drawing.box.width || slice[1] + slice[3] > drawing.box.height)) {
        Fail(drawing, "data-slice is larger than data-box");
    }
}

/// The sheet's own root element, looking at one sprite's box.
std::string OpeningTag(pugi::xml_node root, const Drawing& drawing) {
    const Drawing::Box& box = drawing.box;
    std::map<std::string, std::string> attributes{{"xmlns", "http://www.w3.org/2000/svg"},
                                                  {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
                                                  {"stroke-linejoin", "round"},
                                                  {"stroke-linecap", "round"}};
    // The sheet's attributes replace the defaults above, and the sprite's own size and view then
    // replace those of the sheet.
    for (const pugi::xml_attribute attribute : root.attributes()) attributes[attribute.name()] = attribute.value();
    attributes["width"] = std::to_string(drawing.PixelWidth());
    attributes["height"] = std::to_string(drawing.PixelHeight());
    attributes["viewBox"] = fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height);
    // Pixel sizes are rounded up, so their ratio can differ from the box's: 10.5 by 10 at scale 1
    // becomes 11 by 10. Without "none" the picture would be fitted inside and leave a strip
    // uncovered.
    attributes["preserveAspectRatio"] = "none";

    std::string tag = "<svg";
    for (const auto& [name, value] : attributes) tag += fmt::format(" {}=\"{}\"", name, value);
    return tag + ">";
}

}  // namespace

std::vector<Drawing> ReadSheet(const fs::path& file, const std::string& atlas) {
    const SvgLibrary library(file);
    std::vector<Drawing> drawings;
    for (const pugi::xml_node sprite : library.Root()) {
        if (!sprite.attribute("data-box")) continue;
        const std::string id = sprite.attribute("id").value();
        const std::string fixedName = sprite.attribute("data-name").value();
        if (id.empty() && fixedName.empty()) throw BakeError(file, "a sprite has no id");

        // A data-name is used as it stands, without the atlas prefix; an id "cup" in atlas
        // "kitchen" becomes "kitchen/cup".
        Drawing drawing{.name = fixedName.empty() ? atlas + "/" + id : fixedName, .source = file};
        ReadGeometry(drawing, sprite);
        // The drawing holds text, not XML nodes, so it can outlive the library.
        drawing.svg = OpeningTag(library.Root(), drawing) + library.Extract(sprite) + "</svg>";
        drawings.push_back(std::move(drawing));
    }
    return drawings;
}

}  // namespace bake
