/*
 * Turns tagged text into letters, breaks them into lines, and shrinks the font until the lines fit
 * the box. `Set` reads and measures the letters once, then repeats `BreakLines` and `Fits` for
 * each size it tries. Advances and line widths stay in ems, so another size needs no new
 * measuring. Lines are index ranges into the letters, so both lists must come from the same `Set`.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <bit>

#include "engine/outside/Outside.h"

namespace {

constexpr float SHRINK_STEP = 0.95f;
constexpr float SMALLEST_SHARE = 0.4f;
constexpr std::string_view COLOR_TAG = "<color=";

/// Walks through rich text, keeping track of its tags.
class RichText {
public:
    explicit RichText(std::string_view text) : left(text) {}

    /// The bytes of the next character; none at the end.
    std::string_view Next() {
        // Takes all tags in a row first, so that after the call `isBold` and `color` are those of
        // the character returned.
        while (TakeTag()) {
        }
        if (left.empty()) return {};
        // The leading one bits of the first byte give the length: 0xC3 has two, so two bytes.
        // ASCII has none, which the maximum raises to 1 so that reading moves on.
        const std::string_view bytes =
            left.substr(0, std::max(1, std::countl_one(static_cast<unsigned char>(left[0]))));
        left.remove_prefix(bytes.size());
        return bytes;
    }

    bool isBold = false;
    std::optional<Color> color;

private:
    bool TakeTag() {
        if (!left.starts_with('<')) return false;
        // With no '>' the search gives `npos`, and adding 1 wraps to 0; the tag is then empty, and
        // the '<' is read as a plain character.
        const std::string_view tag = left.substr(0, left.find('>') + 1);
        if (tag == "<b>" || tag == "</b>") {
            isBold = tag == "<b>";
        } else if (tag == "</color>") {
            // Colors do not nest: a closing tag drops the color and does not bring back an outer
            // one.
            color.reset();
        } else if (tag.starts_with(COLOR_TAG)) {
            // The last 1 leaves out the '>': "<color=#f00>" has 12 bytes, so 12 - 7 - 1 = 4 are
            // parsed, "#f00".
            color = Color::Parse(tag.substr(COLOR_TAG.size(), tag.size() - COLOR_TAG.size() - 1));
        } else {
            return false;
        }
        left.remove_prefix(tag.size());
        return true;
    }

    std::string_view left;
};

char32_t DecodeUtf8(std::string_view bytes) {
    // The mask strips the length bits. For C3 A9 it is 0x1F, which leaves 3; then 3 << 6 | 0x29
    // gives 0xE9.
    char32_t character = static_cast<unsigned char>(bytes[0]) & (bytes.size() == 1 ? 0x7F : 0x7F >> bytes.size());
    for (const char byte : bytes.substr(1)) character = character << 6 | (byte & 0x3F);
    return character;
}

}  // namespace

std::string TextLayout::WithoutTags(std::string_view text) {
    std::string plain;
    RichText reader(text);
    for (std::string_view bytes = reader.Next(); !bytes.empty(); bytes = reader.Next()) plain += bytes;
    return plain;
}

void TextLayout::Set(const std::string& newText, const Request& newRequest) {
    if (newText == text && newRequest == request) return;
    text = newText;
    request = newRequest;
    ReadLetters();
    // Each round is 5% smaller: 100, 95, 90.25. The first size at or below 40% is kept even if the
    // text still overflows, so the loop ends.
    for (fontSize = request.fontSize;; fontSize *= SHRINK_STEP) {
        BreakLines();
        if (Fits() || fontSize <= request.fontSize * SMALLEST_SHARE) return;
    }
}

Vec2 TextLayout::Size() const {
    if (lines.empty()) return Vec2(0);
    // The first line counts one em and each further one `lineHeight`: three lines at 1.2 make 3.4
    // ems, or 68 at size 20.
    const float height = 1 + static_cast<float>(lines.size() - 1) * request.lineHeight;
    return Vec2(std::ranges::max(lines, {}, &Line::width).width, height) * fontSize;
}

void TextLayout::ReadLetters() {
    letters.clear();
    RichText reader(text);
    for (std::string_view bytes = reader.Next(); !bytes.empty(); bytes = reader.Next()) {
        letters.push_back({DecodeUtf8(bytes), reader.isBold, reader.color, 0});
    }
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t next = i + 1 < letters.size() && letters[i + 1].character != '\n' ? letters[i + 1].character : 0;
        if (letters[i].character != '\n')
            letters[i].advance = Outside::Get().glyphs->Advance(request.face, letters[i].character, next);
    }
}

void TextLayout::BreakLines() {
    lines.clear();
    const bool wraps = request.wrap && request.box.x > 0;
    size_t begin = 0;
    size_t lastBlank = 0;
    float width = 0;
    for (size_t at = 0; at < letters.size(); ++at) {
        const char32_t character = letters[at].character;
        if (character == ' ') lastBlank = at;
        width += letters[at].advance;
        // Only a blank after the line's start can break it. A word wider than the box therefore
        // stays whole, and `Fits` then asks for a smaller size.
        const bool overflows = wraps && width * fontSize > request.box.x && lastBlank > begin;
        if (character != '\n' && !overflows) continue;
        // Goes back to the blank, so that the letters after it are measured again for the next
        // line. The blank itself belongs to neither line.
        if (character != '\n') at = lastBlank;
        AddLine(begin, at);
        begin = at + 1;
        width = 0;
    }
    // A line break at the very end adds no empty line, while two in a row within the text do.
    if (begin < letters.size()) AddLine(begin, letters.size());
}

// Blanks at both ends are trimmed before the width is summed, so they never count towards the
// size.
void TextLayout::AddLine(size_t begin, size_t end) {
    while (begin < end && letters[begin].character == ' ') ++begin;
    while (begin < end && letters[end - 1].character == ' ') --end;
    float width = 0;
    for (size_t at = begin; at < end; ++at) width += letters[at].advance;
    lines.push_back({begin, end, width});
}

bool TextLayout::Fits() const {
    const Vec2 size = Size();
    return (request.box.x <= 0 || size.x <= request.box.x) && (request.box.y <= 0 || size.y <= request.box.y);
}
