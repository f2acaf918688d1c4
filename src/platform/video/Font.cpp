/*
 * Measures and draws the characters of one font file. Advance measures short strings at one large
 * size and scales the result to ems. Rasterize renders a character at the wanted size, lays the
 * body into its outline and cuts the result to its ink. Each works on a face of its own, so
 * changing the size for drawing does not disturb the measuring.
 */
#include "platform/video/Font.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/outside/ResourceSource.h"
#include "platform/system/Sdl.h"

namespace {

/// Large, because SDL_ttf measures in whole pixels.
constexpr int MEASURING_SIZE = 1000;

// The text to measure has 16 bits per character, so anything above 0xFFFF is measured as a
// question mark.
Uint16 Ucs2(char32_t character) { return character <= 0xFFFF ? character : u'?'; }

/// Measured between two bars, so that ink hanging over either end does not count.
int WidthOf(TTF_Font* font, std::initializer_list<char32_t> characters) {
    std::vector<Uint16> text{'|'};
    for (const char32_t character : characters) {
        // 0 stands for no character, as when nothing follows.
        if (character != 0) text.push_back(Ucs2(character));
    }
    text.insert(text.end(), {'|', 0});
    int width = 0;
    TTF_SizeUNICODE(font, text.data(), &width, nullptr);
    return width;
}

SdlPtr<SDL_Surface> Render(TTF_Font* font, char32_t character, int outlinePixels) {
    // The outline is a state of the font and stays set, so every use sets the one it needs.
    TTF_SetFontOutline(font, outlinePixels);
    return SdlPtr<SDL_Surface>(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
}

/// 0 outside the surface.
std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
    // The pitch counts bytes, and a pixel has 4. The shift brings alpha into the lowest byte, and
    // the narrowing return drops the rest.
    return static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x] >> surface.format->Ashift;
}

/// The smallest rectangle around the pixels that show; empty when none do.
SDL_Rect InkOf(const SDL_Surface& surface) {
    // The bounds start inside out, so the first visible pixel replaces all four; `right` stays -1
    // if there is none.
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // Both ends are included: from 3 to 7 is 5 pixels.
    return right < 0 ? SDL_Rect{} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

/// Where the pen stands in the surface that SDL_ttf makes of a character without an outline.
SDL_Point PenOf(TTF_Font* font, char32_t character) {
    int left = 0, top = 0;
    TTF_SetFontOutline(font, 0);
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // Ink that begins 2 pixels left of the pen (left = -2) puts the pen at x = 2. Ink rising above
    // the ascent moves the baseline down to `top`.
    return {std::max(0, -left), std::max(TTF_FontAscent(font), top)};
}

}  // namespace

struct Font::Face {
    Face(const std::string& bytes, const std::string& file) {
        // TTF_Init counts its calls, so each face can end its own with TTF_Quit. `true` lets
        // SDL_ttf close the stream.
        if (TTF_Init() == 0) font = TTF_OpenFontRW(StreamOver(bytes), true, MEASURING_SIZE);
        if (!font) ThrowSdlError("cannot read the font " + file);
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* font = nullptr;
};

// The faces read from `bytes` while they are open; it is declared before them, so it is made first
// and destroyed last. A missing file gives no bytes, on which the first face throws.
Font::Font(const ResourceSource& resources, const std::string& file)
    : bytes(resources.Read(file).value_or("")),
      forMeasuring(std::make_unique<Face>(bytes, file)),
      forDrawing(std::make_unique<Face>(bytes, file)) {}

// Defined here because deleting a Face needs its complete type.
Font::~Font() = default;

float Font::Advance(char32_t character, char32_t next) {
    // If "|AV|" is 1700 pixels wide and "|V|" is 1100, A advances by 600, or 0.6 em, with its
    // kerning against V included.
    const int pixels = WidthOf(forMeasuring->font, {character, next}) - WidthOf(forMeasuring->font, {next});
    return static_cast<float>(pixels) / MEASURING_SIZE;
}

Coverage Font::Rasterize(char32_t character, int emPixels, int outlinePixels) {
    TTF_Font* font = forDrawing->font;
    TTF_SetFontSize(font, std::max(emPixels, 1));
    const SDL_Point pen = PenOf(font, character);
    const SdlPtr<SDL_Surface> body = Render(font, character, 0);
    // SDL_ttf's outline is a hollow stroke; the body, which lies the outline's width further in, fills it.
    const SdlPtr<SDL_Surface> outlined = outlinePixels > 0 ? Render(font, character, outlinePixels) : nullptr;
    const SDL_Surface* stroke = outlinePixels > 0 ? outlined.get() : body.get();
    if (!body || !stroke) return {};

    const SDL_Rect ink = InkOf(*stroke);
    // An outline moves the pen further into the surface. With outline 2, pen (0, 20) and ink from
    // (1, 3), left is 1 - 0 - 2 = -1 and top is 20 + 2 - 3 = 19 above the baseline.
    Coverage coverage{ink.w, ink.h, ink.x - pen.x - outlinePixels, pen.y + outlinePixels - ink.y};
    for (int y = ink.y; y < ink.y + ink.h; ++y) {
        for (int x = ink.x; x < ink.x + ink.w; ++x) {
            // The larger alpha wins, so overlapping soft edges do not add up past 255. A character
            // without ink, such as a space, never gets here and leaves alpha empty.
            coverage.alpha.push_back(
                std::max(AlphaAt(*stroke, x, y), AlphaAt(*body, x - outlinePixels, y - outlinePixels)));
        }
    }
    return coverage;
}
