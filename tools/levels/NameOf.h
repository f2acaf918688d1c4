/*
 * Finds an enum value's name by its position in the list, so the values count up from 0 without
 * gaps.
 */
#pragma once

#include <string>

#include "engine/content/EnumNames.h"

/// As content spells it.
template <class Enum>
std::string NameOf(Enum value) {
    std::string_view names = EnumNames(value);
    for (int skipped = 0; skipped < static_cast<int>(value); ++skipped) TakeListedName(names);
    return std::string(TakeListedName(names));
}
