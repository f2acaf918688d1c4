#include "engine/input/Key.h"

#include <algorithm>
#include <cctype>

Key KeyNamed(std::string_view name) {
    const auto upper = [](unsigned char letter) { return std::toupper(letter); };
    std::string_view names = EnumNames(Key::NONE);
    for (int key = 0; !names.empty(); ++key) {
        if (std::ranges::equal(TakeListedName(names), name, {}, upper, upper)) return static_cast<Key>(key);
    }
    return Key::NONE;
}
