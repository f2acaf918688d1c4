/*
 * Bakes JSON resources of two kinds into a ResourceTree: the documents that a Jsonnet program
 * evaluates to, and plain level files. BakeDocuments passes its result through the cache as text,
 * two lines for each document, and splits that text again on the way out, so a cached result and a
 * fresh one take the same path. BakeLevels uses no cache and parses its files in parallel through
 * ReadJson, which puts the file's name into parse errors.
 */
#include "bake/documents/Documents.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "bake/core/BakeError.h"
#include "bake/core/Parallel.h"
#include "bake/documents/JsonnetProgram.h"

namespace bake {
namespace {

/// Two lines for each document, its path and its minified text, which can be split again without parsing.
std::string ListDocuments(const fs::path& file, const nlohmann::json& documents) {
    if (!documents.is_object()) throw BakeError(file, "must evaluate to an object of documents by resource path");
    std::string lines;
    // dump() without an indent writes no line breaks and escapes those inside strings, so each
    // document stays on one line.
    for (const auto& [path, document] : documents.items()) lines += path + '\n' + document.dump() + '\n';
    return lines;
}

}  // namespace

ResourceTree BakeDocuments(const fs::path& file, const std::vector<fs::path>& libraryFolders, Cache& cache) {
    const JsonnetProgram program(file, libraryFolders);
    const auto evaluate = [&] { return ListDocuments(file, nlohmann::json::parse(program.Evaluate())); };
    std::istringstream lines(cache.Fetch(program.Inputs(), evaluate));

    ResourceTree tree;
    // Each pass takes one pair of lines: "menu/a" followed by {"x":1} becomes the file
    // "menu/a.json" with the text {"x":1}.
    for (std::string path, text; std::getline(lines, path) && std::getline(lines, text);) {
        tree.Add(path + ".json", {text, file});
    }
    return tree;
}

ResourceTree BakeLevels(const fs::path& folder) {
    const auto files = FindFiles(folder, ".json");
    const auto texts = ParallelMap(files, [](const fs::path& file) {
        nlohmann::json level = ReadJson(file);
        // emplace does nothing when the key exists, so a level that names its own class keeps it.
        if (level.is_object()) level.emplace("class", "LevelConfig");
        return level.dump();
    });
    ResourceTree tree;
    for (size_t i = 0; i < files.size(); ++i) {
        // Relies on texts having the order of files. With the folder content/levels,
        // content/levels/12.json becomes LevelData/12.json.
        tree.Add("LevelData" / files[i].lexically_relative(folder), {texts[i], files[i]});
    }
    return tree;
}

nlohmann::json ReadJson(const fs::path& file) {
    try {
        return nlohmann::json::parse(ReadFile(file));
    } catch (const nlohmann::json::exception& error) {
        throw BakeError(file, error.what());
    }
}

}  // namespace bake
