#include "framework/helpers/Utility.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/scene/Component.h"

namespace Utility {

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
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

std::optional<int> ParseWholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return number;
}

void DestroyChildren(SceneObject& parent) {
    for (int index = parent.ChildCount() - 1; index >= 0; --index) parent.Child(index).Destroy();
}

void DestroyChildrenImmediate(SceneObject& parent) {
    const std::vector<Ref<SceneObject>> children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child) (*child)->DestroyNow();
    }
}

}  // namespace Utility
