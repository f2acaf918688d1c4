#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/core/Files.h"
#include "bake/core/Fingerprint.h"

namespace bake {

/// A Jsonnet file with all that it imports, read once, so that what is evaluated is exactly what was fingerprinted.
class JsonnetProgram {
public:
    /// An import is looked for beside the file that names it, then in each of `libraryFolders`.
    JsonnetProgram(const fs::path& file, std::vector<fs::path> libraryFolders);

    const Fingerprint& Inputs() const { return inputs; }

    /// The program's value as JSON text.
    std::string Evaluate() const;

private:
    struct Importer;

    void Read(const fs::path& source);
    std::optional<fs::path> Resolve(const fs::path& importingFolder, const std::string& import) const;

    fs::path file;
    std::vector<fs::path> libraryFolders;
    std::map<fs::path, std::string> texts;
    Fingerprint inputs{"documents 1"};
};

}  // namespace bake
