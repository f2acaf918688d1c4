#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);

/// Creates the folders above the file, and replaces it in one step: no reader ever sees half of it.
void WriteFile(const fs::path& file, std::string_view bytes);

/// The files at any depth under a folder, sorted; none if it does not exist. An empty extension matches all.
std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension = {});

/// A file name of its own beside `target`, with the same extension. Whatever is left under it is deleted.
class ScratchFile {
public:
    explicit ScratchFile(const fs::path& target);
    ScratchFile(const ScratchFile&) = delete;
    ~ScratchFile();

    const fs::path& Path() const { return path; }

private:
    fs::path path;
};

}  // namespace bake
