#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/outside/Glyphs.h"

/// Rich text broken into lines, at the largest size that fits its box. It is worked out again only when asked for
/// something else.
class TextLayout {
public:
    struct Request {
        Typeface face = Typeface::BODY;
        float fontSize = 0;
        float lineHeight = 0;
        Vec2 box;  ///< A side of 0 sets no limit.
        bool wrap = false;

        bool operator==(const Request&) const = default;
    };

    struct Letter {
        char32_t character;
        bool isBold;
        std::optional<Color> color;
        float advance;  ///< In ems.
    };

    struct Line {
        size_t begin;
        size_t end;
        float width;  ///< In ems.
    };

    static std::string WithoutTags(std::string_view text);

    void Set(const std::string& newText, const Request& newRequest);

    const std::vector<Letter>& Letters() const { return letters; }
    const std::vector<Line>& Lines() const { return lines; }
    float FontSize() const { return fontSize; }
    Vec2 Size() const;

private:
    void ReadLetters();
    void BreakLines();
    void AddLine(size_t begin, size_t end);
    bool Fits() const;

    std::string text;
    Request request;
    std::vector<Letter> letters;
    std::vector<Line> lines;
    float fontSize = 0;
};
