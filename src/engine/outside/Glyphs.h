#pragma once

#include "engine/core/Math.h"

struct Texture;

/// The resource files "fonts/body.ttf" and "fonts/title.ttf".
enum class Typeface { BODY, TITLE };

/// A white picture of one character on a page of glyphs.
struct Glyph {
    const Texture* page = nullptr;  ///< None for a blank.
    Rect uv;                        ///< From the page's top left, 0 to 1.
    Rect box;                       ///< In pixels from the pen on the baseline, y up.
};

/// Measures and draws characters. Measures are in ems, so that text is laid out alike on every screen.
class Glyphs {
public:
    virtual ~Glyphs() = default;

    /// How far the pen moves from a character to the next, kerning included; `next` is 0 at the end of a line.
    virtual float Advance(Typeface face, char32_t character, char32_t next) = 0;
    /// The character at `emPixels` to the em; with `outlinePixels`, its silhouette grown by that much on every side.
    /// Asked for every character of every frame, and good until the frame has been drawn.
    virtual const Glyph& Picture(Typeface face, char32_t character, int emPixels, int outlinePixels) = 0;
};
