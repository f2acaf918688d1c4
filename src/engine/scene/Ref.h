#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

/// What a handle can point at: a scene object or a component.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// Its memory lasts until the end of the frame, but its handles read as empty.
    bool IsDestroyed() const { return cell->target == nullptr; }

protected:
    Entity() = default;
    void EmptyHandles() { cell->target = nullptr; }

private:
    friend class AnyRef;

    /// Shared by an entity and its handles; the last of them frees it.
    struct Cell {
        Entity* target;
        int holders;
    };

    static void Release(Cell* cell);

    Cell* cell = new Cell{this, 1};
};

/// A handle of any type.
class AnyRef {
public:
    AnyRef() = default;
    explicit AnyRef(Entity* entity) : cell(entity ? entity->cell : nullptr) { Hold(); }
    AnyRef(const AnyRef& other) : cell(other.cell) { Hold(); }
    AnyRef(AnyRef&& other) noexcept : cell(std::exchange(other.cell, nullptr)) {}
    AnyRef& operator=(AnyRef other) noexcept {
        std::swap(cell, other.cell);
        return *this;
    }
    ~AnyRef() {
        if (cell) Entity::Release(cell);
    }

    Entity* Target() const { return cell ? cell->target : nullptr; }

protected:
    [[noreturn]] static void ThrowEmpty(const std::type_info& type);

private:
    void Hold() {
        if (cell) ++cell->holders;
    }

    Entity::Cell* cell = nullptr;
};

/// A handle that reads as empty once its target is destroyed. Using an empty one throws.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : AnyRef(target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : AnyRef(other) {}

    T* Get() const { return static_cast<T*>(Target()); }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Target()) ThrowEmpty(typeid(T));
        return Get();
    }

    /// Empty unless the target is a `Derived`.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Target());
    }
};
