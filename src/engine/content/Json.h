#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"

/// A record, list or map as JSON text, with a record's members in the order in which it describes them.
template <class T>
std::string ToJson(const T& stored) {
    std::string json;
    FieldCodec::Of<T>::Write(stored, json);
    return json;
}

/// None when the text is not JSON, holds a member of the wrong type or lacks a required one. Members that the record
/// does not know are passed over, and those that the text does not have keep their defaults.
template <class T>
std::optional<T> FromJson(std::string_view json, const Reading& reading = {}) {
    try {
        T stored{};
        FieldCodec::Of<T>::Read(stored, Value::Parse(json), reading);
        return stored;
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

/// A stored record kept as far as it reads: none only when the text is not JSON or holds no record. What did not read
/// keeps its default, or the nearest value that its type can hold, and its place is added to `damaged`.
template <class T>
std::optional<T> FromJsonKeepingWhatReads(std::string_view json, std::vector<std::string>& damaged) {
    return FromJson<T>(json, Reading{.damaged = &damaged});
}
