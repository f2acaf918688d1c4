#include "engine/outside/FileInFolder.h"

namespace fs = std::filesystem;

namespace {

/// A link at the end would be followed by a write, and so would one that points where nothing is yet.
bool HasUnsafeLink(const fs::path& root, const fs::path& name) {
    fs::path step = root;
    for (auto part = name.begin(); part != name.end(); ++part) {
        step /= *part;
        std::error_code absent;
        if (fs::is_symlink(step, absent) && (std::next(part) == name.end() || !fs::exists(step, absent))) return true;
    }
    return false;
}

}  // namespace

std::optional<fs::path> FileInFolder(const fs::path& folder, const std::string& name) {
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    const bool isPlainName = !name.empty() && name.find('\0') == std::string::npos && fs::path(name).is_relative();
    if (error || !isPlainName || HasUnsafeLink(root, name)) return std::nullopt;

    const fs::path file = fs::weakly_canonical(root / name, error);
    const fs::path inside = file.lexically_relative(root);
    if (error || inside.empty() || inside == "." || *inside.begin() == "..") return std::nullopt;
    return file;
}
