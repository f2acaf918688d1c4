/*
 * Reads and writes whole files in binary mode, so that line ends stay as they are, and removes an
 * object's children from the last to the first.
 */
#include "framework/helpers/Utility.h"

#include <fstream>
#include <sstream>

#include "engine/scene/Component.h"

namespace Utility {

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Closing flushes what is still buffered, so a write that fails only at this point also makes
    // the result false.
    file.close();
    return file.good();
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void DestroyChildren(SceneObject& parent) {
    for (int index = parent.ChildCount() - 1; index >= 0; --index) parent.Child(index).Destroy();
}

void DestroyChildrenImmediate(SceneObject& parent) {
    // A copy, so the loop does not depend on the parent's own list while children go.
    const std::vector<Ref<SceneObject>> children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child) (*child)->DestroyNow();
    }
}

}  // namespace Utility
