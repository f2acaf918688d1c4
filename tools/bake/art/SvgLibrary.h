#pragma once

#include <list>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "bake/core/Files.h"

namespace bake {

/// An SVG file and those it includes, cut into top-level elements that refer to each other by id.
class SvgLibrary {
public:
    /// Fails on malformed XML, an id used twice and a reference to no id.
    explicit SvgLibrary(const fs::path& file);

    pugi::xml_node Root() const { return documents.front().document_element(); }

    /// A child of the root as text, after the styles and the definitions that it needs.
    std::string Extract(pugi::xml_node element) const;

private:
    struct Piece {
        pugi::xml_node element;
        fs::path source;
        std::string text;
        std::set<std::string> references;
    };

    pugi::xml_node Parse(const fs::path& file);
    void Load(const fs::path& file, bool definitionsOnly);
    void Include(const fs::path& from, const std::string& href);
    void AddPiece(pugi::xml_node element, const fs::path& source);
    void AddIds(pugi::xml_node element);
    void CheckReferences();
    void Gather(size_t piece, std::set<size_t>& needed) const;

    std::list<pugi::xml_document> documents;
    std::set<fs::path> included;
    std::vector<Piece> pieces;
    std::map<std::string, size_t> pieceById;
    std::vector<std::string> faults;
};

}  // namespace bake
