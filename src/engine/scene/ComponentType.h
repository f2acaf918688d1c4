#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

class Component;

/// A class's name as the source code spells it.
std::string TypeName(const std::type_info& type);

/// A class of components, as content names it.
struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*create)();

    template <class T>
    static const ComponentType& Of() {
        static const ComponentType type{
            TypeName(typeid(T)), []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T()); }};
        return type;
    }

    template <class... Classes>
    static bool Register() {
        (Register(Of<Classes>()), ...);
        return true;
    }

    /// Classes that content tells apart by name alone: each is built by the shared class `T`. `names` is "First,
    /// Second, Third". Their types last as long as the program.
    template <class T>
    static bool RegisterNames(std::string_view names) {
        RegisterNames(names, []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T()); });
        return true;
    }

    /// None unless the class is registered.
    static const ComponentType* Named(std::string_view name);

private:
    static void Register(const ComponentType& type);
    static void RegisterNames(std::string_view names, std::unique_ptr<Component> (*create)());
};

#define ENGINE_PASTE_(a, b) a##b
#define ENGINE_PASTE(a, b) ENGINE_PASTE_(a, b)

/// Makes component and data asset classes known to content. Stands once in their source file.
#define REGISTER_COMPONENTS(...) \
    static const bool ENGINE_PASTE(REGISTERED_, __LINE__) = ComponentType::Register<__VA_ARGS__>()

/// Makes classes known to content that differ from the shared class `Shared` only in data, and so have no class of
/// their own. Stands once in the shared class's source file, or in a family's.
#define REGISTER_COMPONENTS_AS(Shared, ...) \
    static const bool ENGINE_PASTE(REGISTERED_, __LINE__) = ComponentType::RegisterNames<Shared>(#__VA_ARGS__)
