#include "engine/scene/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

namespace {

auto& Registry() {
    static std::map<std::string_view, const ComponentType*> registry;
    return registry;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void ComponentType::Register(const ComponentType& type) { Registry().emplace(type.name, &type); }

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}
