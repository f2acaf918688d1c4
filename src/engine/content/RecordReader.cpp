#include "engine/content/RecordReader.h"

#include <algorithm>

void RecordReader::Visit(std::string_view name, void* field, const FieldType& type, Need need) {
    const std::optional<Value> member = Member(name);
    try {
        if (need == Need::REQUIRED && (!member || member->IsNull())) {
            // A misspelt member leaves its field empty, and the misspelling is the better thing to point at.
            if (!missing) missing = ContentError("required, but left empty").Within(name);
            if (member) read.push_back(name);
            return;
        }
        if (!member) return;
        type.read(field, *member, reading);
        read.push_back(name);
    } catch (const ContentError& error) {
        // The field keeps its default: a list or map that is none is left empty, and nothing else is set unread.
        reading.Damaged(error.Within(name));
    }
}

std::optional<Value> RecordReader::Member(std::string_view name) const {
    if (!reading.ignoresCase) return record.Member(name);
    for (const std::string& spelt : record.Names()) {
        if (AreSameButForCase(spelt, name)) return record.Member(spelt);
    }
    return std::nullopt;
}

void RecordReader::Finish(std::initializer_list<std::string_view> alsoKnown, bool refusesUnknown) const {
    for (const std::string& name : record.Names()) {
        if (refusesUnknown && std::ranges::count(read, name) + std::ranges::count(alsoKnown, name) == 0)
            throw ContentError(name + ": no such field");
    }
    if (missing) throw *missing;
}
