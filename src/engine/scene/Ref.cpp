/*
 * Lets handles outlive their entity: its destructor empties the shared cell, which the last holder
 * frees.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>

#include "engine/scene/ComponentType.h"

Entity::~Entity() {
    EmptyHandles();
    Release(cell);
}

void Entity::Release(Cell* cell) {
    if (--cell->holders == 0) delete cell;
}

void AnyRef::ThrowEmpty(const std::type_info& type) {
    throw std::logic_error("used an empty Ref<" + TypeName(type) + ">");
}
