#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"

/// Sets the fields that it is told about from the members of a JSON record.
class RecordReader final : public Fields {
public:
    RecordReader(Value record, const Reading& reading) : record(std::move(record)), reading(reading) {}

    /// Throws on a member that was no field and is not among `alsoKnown`, if it refuses those, and then on a required
    /// field that was left empty.
    void Finish(std::initializer_list<std::string_view> alsoKnown, bool refusesUnknown = true) const;

private:
    void Visit(std::string_view name, void* field, const FieldType& type, Need need) override;

    std::optional<Value> Member(std::string_view name) const;

    Value record;
    Reading reading;
    std::vector<std::string_view> read;
    std::optional<ContentError> missing;
};
