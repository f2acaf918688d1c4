/*
 * Keeps the table through which `Named` finds component classes, filled by the registration macros
 * during static initialisation.
 */
#include "engine/scene/ComponentType.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>

namespace {

// Built on first use, so registrations in other source files find it ready whatever their order.
// The keys are views into each type's own `name`, so a registered type must stay in place.
auto& Registry() {
    static std::map<std::string_view, const ComponentType*> registry;
    return registry;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence `std::free`; on failure it gives null and the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

// For a duplicate name `emplace` keeps the first type.
void ComponentType::Register(const ComponentType& type) { Registry().emplace(type.name, &type); }

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

void ComponentType::RegisterNames(std::string_view names, std::unique_ptr<Component> (*create)()) {
    // A deque leaves its elements in place as it grows at the end, so registered pointers and name
    // views stay valid.
    static std::deque<ComponentType> named;
    while (!names.empty()) {
        // For "A, B" the first round takes "A" and leaves " B"; the second finds no comma, takes
        // the rest and empties the list.
        const size_t comma = std::min(names.find(','), names.size());
        std::string_view name = names.substr(0, comma);
        while (name.starts_with(' ')) name.remove_prefix(1);
        names.remove_prefix(std::min(comma + 1, names.size()));
        Register(named.emplace_back(ComponentType{std::string(name), create}));
    }
}
