#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/content/Json.h"

class SceneObject;

/// Records as JSON text and as files, and the removal of child objects.
namespace Utility {

template <class T>
std::string SerializeObject(const T& record) {
    return ToJson(record);
}

/// None when the text is not such a record.
template <class T>
std::optional<T> DeserializeObject(std::string_view json) {
    return FromJson<T>(json);
}

/// Always refuses: a map is stored as a member of a record, and read with it.
template <class Key, class T>
std::map<Key, T> DeserializeObjectDictionary(std::string_view /*json*/) {
    throw std::logic_error("reading a map by itself is not implemented");
}

[[nodiscard]] bool WriteFile(const std::string& path, const std::string& text);
std::optional<std::string> ReadFile(const std::string& path);

template <class T>
[[nodiscard]] bool SaveObjectToFile(const T& record, const std::string& path) {
    return WriteFile(path, ToJson(record));
}

/// None when there is no such file; one that does not parse throws a `ContentError`.
template <class T>
std::optional<T> GetObjectFromFile(const std::string& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) return std::nullopt;
    std::optional<T> record = FromJson<T>(*text);
    if (!record) throw ContentError(path + ": not the record that was expected");
    return record;
}

/// The number that the whole text spells; none for an empty text or any other.
template <class Number>
std::optional<Number> NumberIn(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

/// At the end of the frame.
void DestroyChildren(SceneObject& parent);
void DestroyChildrenImmediate(SceneObject& parent);

/// The game gives no feedback by touch.
inline void VibrateDevice() {}

}  // namespace Utility
