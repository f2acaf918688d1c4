#pragma once

#include <string>

#include "engine/content/EnumNames.h"
#include "engine/draw/Visual.h"
#include "engine/outside/Glyphs.h"
#include "engine/ui/TextLayout.h"

enum class TextAlign { LEFT, CENTRE, RIGHT };
ENUM_NAMES(TextAlign, LEFT, CENTRE, RIGHT)
enum class VerticalAlign { TOP, MIDDLE, BOTTOM };
ENUM_NAMES(VerticalAlign, TOP, MIDDLE, BOTTOM)
ENUM_NAMES(Typeface, BODY, TITLE)

/// Rich text in its object's rectangle. It understands line breaks, <b> (the accent colour) and <color=#RRGGBB>, and
/// shrinks rather than overflow. On an object without a size it is aligned on the origin.
class Text final : public Graphic {
public:
    std::string text;
    Typeface face = Typeface::BODY;
    float fontSize = 40;
    Color accent;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// Moves a second outline by this much, to give the letters depth.
    Vec2 shadow{0};
    TextAlign align = TextAlign::CENTRE;
    VerticalAlign verticalAlign = VerticalAlign::MIDDLE;
    bool wrap = false;
    /// From baseline to baseline, in ems.
    float lineHeight = 1.2f;

    /// What the player reads: the text without its tags.
    std::string PlainText() const;
    /// The size that the text takes up at present.
    Vec2 Measure();
    /// Has the glyphs of the text, and of `others` at the same sizes, made now rather than when they are first drawn:
    /// for a panel that is to open without a pause.
    void PrepareGlyphs(std::u32string_view others = {});

    void Describe(Fields& fields) override;
    std::optional<Rect> Extent() const override;
    void Draw(Painter& painter) override;

private:
    const TextLayout& Layout();
    Vec2 LineStart(const TextLayout::Line& line, int index) const;
    /// Draws every letter, in `ink` or else in its own colour.
    void DrawPass(Painter& painter, float grownBy, Vec2 shift, std::optional<Color> ink);

    TextLayout layout;
};
