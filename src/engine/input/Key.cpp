/*
 * Finds a key by counting along the listed names, whose order must match the enumerators.
 */
#include "engine/input/Key.h"

Key KeyNamed(std::string_view name) {
    std::string_view names = EnumNames(Key::NONE);
    for (int key = 0; !names.empty(); ++key) {
        if (AreSameButForCase(TakeListedName(names), name)) return static_cast<Key>(key);
    }
    return Key::NONE;
}
