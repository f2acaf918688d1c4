/*
 * Loads an SVG file and its includes into a flat list of pieces, then assembles the text of one
 * element with everything it refers to. Each piece records the ids it mentions, and pieceById
 * leads from an id to the piece that holds it, however deeply nested. The constructor checks every
 * reference once loading is complete, so Extract can follow them without further checks. Duplicate
 * ids and dangling references are collected and thrown together, while a file that is missing or
 * cannot be parsed stops the load at once.
 */
#include "bake/art/SvgLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "bake/core/BakeError.h"

namespace bake {
namespace {

bool Is(pugi::xml_node element, std::string_view tag) { return element.name() == tag; }

std::string ToText(pugi::xml_node element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return text.str();
}

// Scans the printed text, so it finds references in attributes and in style rules alike:
// "url(#glow)" yields "glow", which ends at the next quote or bracket.
std::set<std::string> ReferencesIn(const std::string& text) {
    std::set<std::string> ids;
    for (const std::string_view opening : {"href=\"#", "url(#", "url('#", "url(\"#"}) {
        for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
            at += opening.size();
            ids.insert(text.substr(at, text.find_first_of("\"')", at) - at));
        }
    }
    return ids;
}

}  // namespace

SvgLibrary::SvgLibrary(const fs::path& file) {
    // The file counts as included from the start, so an include that leads back to it is skipped.
    included.insert(file.lexically_normal());
    Load(file, false);
    CheckReferences();
    ThrowIfAny(faults);
}

pugi::xml_node SvgLibrary::Parse(const fs::path& file) {
    const std::string text = ReadFile(file);
    // A list never moves its documents, so nodes kept in pieces stay valid. The main file is
    // parsed first, which makes it the front one that Root returns.
    auto& document = documents.emplace_back();
    // Keeps text that is only white space, such as a space between two text spans.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw BakeError(file, fmt::format("line {}: {}", line, result.description()));
    }
    return document.document_element();
}

void SvgLibrary::Load(const fs::path& file, bool definitionsOnly) {
    for (const pugi::xml_node child : Parse(file)) {
        if (Is(child, "include")) {
            Include(file, child.attribute("href").value());
        } else if (Is(child, "defs")) {
            for (const pugi::xml_node definition : child) AddPiece(definition, file);
        } else if (Is(child, "style") || !definitionsOnly) {
            AddPiece(child, file);
        }
    }
}

void SvgLibrary::Include(const fs::path& from, const std::string& href) {
    const fs::path file = (from.parent_path() / href).lexically_normal();
    if (!fs::is_regular_file(file)) throw BakeError(from, fmt::format("no file \"{}\" to include", href));
    // A file reached by two routes is loaded once; otherwise its ids would be reported as
    // duplicates.
    if (included.insert(file).second) Load(file, true);
}

void SvgLibrary::AddPiece(pugi::xml_node element, const fs::path& source) {
    if (element.type() != pugi::node_element) return;
    const std::string text = ToText(element);
    pieces.push_back({element, source, text, ReferencesIn(text)});
    // The piece must already be in the list, since AddIds takes the last index for it.
    AddIds(element);
}

void SvgLibrary::AddIds(pugi::xml_node element) {
    if (const auto id = element.attribute("id")) {
        const auto [first, isNew] = pieceById.emplace(id.value(), pieces.size() - 1);
        if (!isNew) {
            faults.push_back(fmt::format("{}: id \"{}\" is also used in {}", pieces.back().source.string(), id.value(),
                                         pieces[first->second].source.string()));
        }
    }
    for (const pugi::xml_node child : element) AddIds(child);
}

void SvgLibrary::CheckReferences() {
    for (const Piece& piece : pieces) {
        const std::string name = piece.element.attribute("id").as_string(piece.element.name());
        for (const std::string& id : piece.references) {
            if (pieceById.contains(id)) continue;
            faults.push_back(fmt::format("{}: {}: nothing has the id \"{}\"", piece.source.string(), name, id));
        }
    }
}

void SvgLibrary::Gather(size_t piece, std::set<size_t>& needed) const {
    // Marking a piece before following its references ends the recursion when pieces refer to each
    // other in a circle.
    if (!needed.insert(piece).second) return;
    for (const std::string& id : pieces[piece].references) Gather(pieceById.at(id), needed);
}

std::string SvgLibrary::Extract(pugi::xml_node element) const {
    std::set<size_t> needed;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Styles apply through selectors rather than references, so all of them are taken, along
        // with what they refer to.
        if (pieces[i].element == element || Is(pieces[i].element, "style")) Gather(i, needed);
    }
    std::string definitions;
    // The set is ordered by index, so pieces come out in load order, which decides between style
    // rules of equal weight.
    for (const size_t i : needed) {
        // The element itself is printed after the definitions; a copy among them would repeat its
        // ids.
        if (pieces[i].element != element) definitions += pieces[i].text;
    }
    return "<defs>" + definitions + "</defs>" + ToText(element);
}

}  // namespace bake
