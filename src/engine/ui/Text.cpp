#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"
#include "engine/outside/Outside.h"

REGISTER_COMPONENTS(Text);

namespace {

/// How far below the middle of its line the baseline lies, in ems, so that capitals and digits look centred.
constexpr float BASELINE_DROP = 0.35f;

/// The next of a few sizes, each a fifth larger than the last, so that texts of like size share their glyphs.
int RasterSize(float pixels) {
    float size = 12;
    while (size < pixels && size < 240) size *= 1.2f;
    return static_cast<int>(size);
}

/// The glyphs of one pass over the letters, at a size in units.
struct Pass {
    Pass(float size, float screenScale, float grownBy)
        : emPixels(RasterSize(size * screenScale)),
          unitsPerPixel(size / static_cast<float>(emPixels)),
          outlinePixels(grownBy > 0 ? std::max(1, static_cast<int>(std::lround(grownBy / unitsPerPixel))) : 0) {}

    int emPixels;
    float unitsPerPixel;
    int outlinePixels;
};

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    FIELDS(text, face, fontSize, accent, outline, outlineColor, shadow, align, verticalAlign, wrap, lineHeight);
}

std::string Text::PlainText() const { return TextLayout::WithoutTags(text); }

Vec2 Text::Measure() { return Layout().Size(); }

std::optional<Rect> Text::Extent() const {
    if (text.empty()) return std::nullopt;
    const Rect rect = Object().LocalRect();
    // Without a width of its own, the most that so many letters could take up.
    const float spread = rect.Size().x > 0 ? 0 : fontSize * static_cast<float>(text.size());
    return Rect{rect.min - Vec2(spread, 0), rect.max + Vec2(spread, 0)}.Grown(fontSize);
}

const TextLayout& Text::Layout() {
    layout.Set(text, {face, fontSize, lineHeight, Object().Size(), wrap});
    return layout;
}

void Text::Draw(Painter& painter) {
    const float shrunk = Layout().FontSize() / fontSize;
    if (shadow != Vec2(0)) DrawPass(painter, outline * shrunk, shadow * shrunk, outlineColor);
    if (outline > 0) DrawPass(painter, outline * shrunk, Vec2(0), outlineColor);
    DrawPass(painter, 0, Vec2(0), std::nullopt);
}

void Text::PrepareGlyphs(std::u32string_view others) {
    Glyphs* glyphs = Outside::Get().glyphs;
    if (!glyphs || text.empty()) return;
    const float size = Layout().FontSize();
    // As `Draw` has them: the shadow is outlined as the outline is.
    std::vector<float> grownBy{0};
    if (shadow != Vec2(0) || outline > 0) grownBy.push_back(outline * size / fontSize);
    for (const float passGrownBy : grownBy) {
        const Pass pass(size, Screen::Scale(), passGrownBy);
        for (const TextLayout::Line& line : layout.Lines()) {
            for (size_t at = line.begin; at < line.end; ++at) {
                glyphs->Picture(face, layout.Letters()[at].character, pass.emPixels, pass.outlinePixels);
            }
        }
        for (const char32_t character : others) glyphs->Picture(face, character, pass.emPixels, pass.outlinePixels);
    }
}

Vec2 Text::LineStart(const TextLayout::Line& line, int index) const {
    const Rect rect = Object().LocalRect();
    const float size = layout.FontSize();
    const float across = static_cast<float>(align) / 2;
    const float down = static_cast<float>(verticalAlign) / 2;
    const float top = rect.max.y - (rect.Size().y - layout.Size().y) * down;
    return {rect.min.x + (rect.Size().x - line.width * size) * across,
            top - (0.5f + BASELINE_DROP + static_cast<float>(index) * lineHeight) * size};
}

void Text::DrawPass(Painter& painter, float grownBy, Vec2 shift, std::optional<Color> ink) {
    const float size = layout.FontSize();
    const auto [emPixels, unitsPerPixel, outlinePixels] = Pass(size, painter.ScreenScale(), grownBy);
    Glyphs& glyphs = *Outside::Get().glyphs;

    int index = 0;
    for (const TextLayout::Line& line : layout.Lines()) {
        Vec2 pen = LineStart(line, index++) + shift;
        for (size_t at = line.begin; at < line.end; ++at) {
            const TextLayout::Letter& letter = layout.Letters()[at];
            const Glyph& glyph = glyphs.Picture(face, letter.character, emPixels, outlinePixels);
            const Color tint = ink.value_or(letter.color.value_or(letter.isBold ? accent : color.WithAlpha(1)));
            const Rect box{pen + glyph.box.min * unitsPerPixel, pen + glyph.box.max * unitsPerPixel};
            if (glyph.page) painter.Draw(Polygon::Quad(box, glyph.uv), {glyph.page, tint.WithAlpha(tint.a * color.a)});
            pen.x += letter.advance * size;
        }
    }
}
