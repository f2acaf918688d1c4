#pragma once

#include <memory>
#include <string>

#include "platform/video/GlyphPages.h"

class ResourceSource;

/// One font file, measured and drawn through SDL_ttf. It needs no window.
class Font {
public:
    /// Throws when the file is missing or is no font.
    Font(const ResourceSource& resources, const std::string& file);
    ~Font();

    /// In ems, kerning included.
    float Advance(char32_t character, char32_t next);
    Coverage Rasterize(char32_t character, int emPixels, int outlinePixels);

private:
    struct Face;

    std::string bytes;
    std::unique_ptr<Face> forMeasuring;
    std::unique_ptr<Face> forDrawing;
};
