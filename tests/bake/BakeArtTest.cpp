/*
 * Bakes small SVG sheets and checks the sprite index and the texture pages that come out. Entry
 * looks a sprite up in the index, and PixelOf follows that entry to the texture, so a pixel test
 * proves that the index and the drawing agree. Both read the results of the last bake, so a test
 * has to bake successfully first.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <array>
#include <memory>
#include <nlohmann/json.hpp>

#include "bake/BakeFixture.h"

namespace {

using Rgba = std::array<int, 4>;
using nlohmann::json;
using testing::HasSubstr;

class BakeArt : public BakeFixture {
protected:
    json Entry(const std::string& sprite) const { return json::parse(Read("resources/sprites.json")).at(sprite); }

    /// A pixel of a sprite's texture, counted from the sprite's top left corner.
    Rgba PixelOf(const std::string& sprite, int x, int y) const {
        const json entry = Entry(sprite);
        const auto file = folder / "resources" / entry["texture"].get<std::string>();
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> page(IMG_Load(file.c_str()), SDL_FreeSurface);
        // The index gives the corner as a fraction of the page, and rounding brings it back to a
        // whole pixel. On a page 1024 wide, a u of 0.25 and an x of 3 give column 259. A negative
        // x or y reaches the border around the sprite, as long as the sprite does not touch the
        // edge of the page.
        x += std::lround(entry["uv"][0].get<double>() * page->w);
        y += std::lround(entry["uv"][1].get<double>() * page->h);
        // Rows are pitch bytes apart, which can be more than the width times four. The four bytes
        // to a pixel rely on the page being loaded as 32-bit RGBA.
        const auto* pixel = static_cast<const uint8_t*>(page->pixels) + y * page->pitch + x * 4;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

TEST_F(BakeArt, IndexGivesSizePivotAndSliceInReferencePixels) {
    // The pivot is where the drawing's origin lies in its box, with y counted from the bottom. The
    // box starts at -10, -30 and is 40 each way, so x is 10 / 40 = 0.25, and y is 1 - 30 / 40 =
    // 0.25. The data-scale of 0.5 must change neither the size nor the slice.
    Write({{"art/kit/a.svg", Sheet("<g id='panel' data-box='-10 -30 40 40' data-slice='1 2 3 4' data-scale='0.5'/>"
                                   "<g id='food' data-name='Sprites/Food' data-box='0 0 1200 10'/>")}});
    ASSERT_TRUE(Bake()) << output;

    EXPECT_EQ(Entry("kit/panel")["size"], json({40, 40}));
    EXPECT_EQ(Entry("kit/panel")["pivot"], json({0.25, 0.25}));
    EXPECT_EQ(Entry("kit/panel")["slice"], json({1, 2, 3, 4}));
    // The wide sprite covers its texture from corner to corner, so it has one to itself, apart
    // from the panel's.
    EXPECT_EQ(Entry("Sprites/Food")["uv"], json({0, 0, 1, 1}));
    EXPECT_NE(Entry("Sprites/Food")["texture"], Entry("kit/panel")["texture"]);
}

TEST_F(BakeArt, ADrawingSmallerThanItsBoxKeepsItsPixelsAndPivot) {
    // With data-size 0.5 the dish of 40 by 20 is shown at 20 by 10. Its pivot is a fraction and
    // stays at 30 / 40 = 0.75 and 10 / 20 = 0.5. The slice of the tile shrinks with its size: 4 8
    // 4 8 times 0.25 gives 1 2 1 2.
    const std::string dish = "<g id='dish' data-box='-30 -10 40 20' data-size='0.5'>"
                             "<rect x='-30' y='-10' width='40' height='20' fill='red'/></g>"
                             "<g id='tile' data-box='0 0 40 40' data-slice='4 8 4 8' data-size='0.25'/>";
    Write({{"art/kit/a.svg", Sheet(dish + "<g id='flat' data-box='0 0 4 4' data-size='0'/>")}});
    EXPECT_FALSE(Bake());
    EXPECT_THAT(output, HasSubstr("kit/flat: has no area"));

    Write({{"art/kit/a.svg", Sheet(dish)}});
    ASSERT_TRUE(Bake()) << output;
    EXPECT_EQ(Entry("kit/dish")["size"], json({20, 10}));
    EXPECT_EQ(Entry("kit/dish")["pivot"], json({0.75, 0.5}));
    // The last pixel of the full 40 by 20 drawing is there, so the texture was not reduced with
    // the size.
    EXPECT_EQ(PixelOf("kit/dish", 39, 19), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(Entry("kit/tile")["slice"], json({1, 2, 1, 2}));
}

TEST_F(BakeArt, SpritesUseIncludedStylesAndDefinitionsAndEachOther) {
    // The colour has a long way to go: second uses first, which uses the tile of the included
    // sheet, whose class takes its fill from a gradient there. A gradient with one stop paints
    // that colour evenly. Including the sheet twice must not count as a repeated id.
    Write({{"art/lib/paints.svg", Sheet("<style>.leaf { fill: url(#green) }</style>"
                                        "<defs><linearGradient id='green'><stop stop-color='lime'/></linearGradient>"
                                        "<rect id='tile' class='leaf' width='8' height='8'/></defs>")},
           {"art/kit/a.svg", Sheet("<include href='../lib/paints.svg'/><include href='../lib/paints.svg'/>"
                                   "<g id='first' data-box='0 0 8 8'><use href='#tile'/></g>"
                                   "<g id='second' data-box='0 0 8 8'><use href='#first'/></g>")}});
    ASSERT_TRUE(Bake()) << output;
    EXPECT_EQ(PixelOf("kit/second", 4, 4), (Rgba{0, 255, 0, 255}));
}

TEST_F(BakeArt, EdgesAreSafeToFilterWithStraightAlpha) {
    // Paints the left four columns blue with an alpha of 0x80, which is 128, and leaves the right
    // four clear.
    Write({{"art/kit/a.svg", Sheet("<g id='half' data-box='0 0 8 8'><rect width='4' height='8' fill='#0000ff80'/></g>" +
                                   Square("neighbour"))}});
    ASSERT_TRUE(Bake()) << output;

    EXPECT_EQ(PixelOf("kit/half", 3, 4), (Rgba{0, 0, 255, 128}));
    // Filtering mixes the colours of neighbouring pixels whatever their alpha. If the clear pixel
    // were black, the edge would get a dark fringe.
    EXPECT_EQ(PixelOf("kit/half", 4, 4), (Rgba{0, 0, 255, 0})) << "colour bleeds into the clear pixel";
    // This pixel is outside the sprite. It repeats the corner, so that sampling at the very edge
    // does not pick up the neighbour.
    EXPECT_EQ(PixelOf("kit/half", -1, -1), (Rgba{0, 0, 255, 128})) << "the corner is extruded";
}

TEST_F(BakeArt, SpritesThatOverflowAPageGoOnTheNext) {
    std::string sprites;
    // Each sprite gets its own number as its red value, so a pixel read from the wrong place or
    // page shows up as a different number.
    for (int i = 0; i < 6; ++i) {
        sprites += "<g id='s" + std::to_string(i) + "' data-box='0 0 900 900'><rect width='900' height='900' " +
                   "fill='rgb(" + std::to_string(i) + ",0,0)'/></g>";
    }
    Write({{"art/kit/a.svg", Sheet(sprites)}});
    ASSERT_TRUE(Bake()) << output;

    EXPECT_TRUE(Exists("resources/textures/kit-1.png"));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(PixelOf("kit/s" + std::to_string(i), 899, 899), (Rgba{i, 0, 0, 255}));
}

}  // namespace
