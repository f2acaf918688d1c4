#pragma once

#include <optional>
#include <string>
#include <string_view>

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
