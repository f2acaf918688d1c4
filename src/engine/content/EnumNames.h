#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Lets content spell an enumeration's members by name. List them all, from the one that is 0; it stands after the
/// enumeration, outside any class. Stored records always hold the number.
#define ENUM_NAMES(Enum, ...) \
    constexpr std::string_view EnumNames(Enum) { return #__VA_ARGS__; }

/// Takes the first name off "first, second, third".
std::string_view TakeListedName(std::string_view& names);
bool AreSameButForCase(std::string_view a, std::string_view b);

/// A member's name, as content spells it.
template <class Enum>
std::string EnumName(Enum value) {
    std::string_view names = EnumNames(value);
    for (int skipped = 0; skipped < static_cast<int>(value); ++skipped) TakeListedName(names);
    return std::string(TakeListedName(names));
}

/// Every member's name, from the one that is 0.
template <class Enum>
std::vector<std::string> NamesOf() {
    std::vector<std::string> all;
    for (std::string_view names = EnumNames(Enum{}); !names.empty();) all.emplace_back(TakeListedName(names));
    return all;
}
