/*
 * Splits the text that ENUM_NAMES makes of an enumeration into names, and compares names
 * regardless of case.
 */
#include "engine/content/EnumNames.h"

#include <algorithm>
#include <cctype>

std::string_view TakeListedName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // For "X, Y" the name ends at 1 and the next begins at 3.
    const size_t next = names.find_first_not_of(", ", name.size());
    names = next == names.npos ? "" : names.substr(next);
    return name;
}

bool AreSameButForCase(std::string_view a, std::string_view b) {
    // Taken as unsigned because toupper is undefined for negative characters.
    const auto upper = [](unsigned char letter) { return std::toupper(letter); };
    return std::ranges::equal(a, b, {}, upper, upper);
}
