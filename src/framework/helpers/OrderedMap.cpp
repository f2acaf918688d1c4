/*
 * Converts between names and their places in a list, counted from 0, by taking names off its
 * front.
 */
#include "framework/helpers/OrderedMap.h"

#include <fmt/format.h>

#include "engine/content/EnumNames.h"

namespace FieldCodec {

int IndexOfName(std::string_view names, std::string_view name) {
    // A copy is used up, so that the error can still show the whole list.
    std::string_view rest = names;
    for (int index = 0; !rest.empty(); ++index) {
        if (TakeListedName(rest) == name) return index;
    }
    throw ContentError(fmt::format("\"{}\" is none of {}", name, names));
}

// `index` must lie within the list, as no error is raised here for a place beyond it.
std::string NameAtIndex(std::string_view names, int index) {
    for (; index > 0; --index) TakeListedName(names);
    return std::string(TakeListedName(names));
}

}  // namespace FieldCodec
