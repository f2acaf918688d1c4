#pragma once

#include <string_view>

#include "engine/content/FieldTypes.h"

/// Whoever is being told about a class's fields: the reader of a document, the copier of a template, the writer of a
/// record. A class tells through the macros below, in its `Describe(Fields& fields)`.
class Fields {
public:
    enum class Need { OPTIONAL, REQUIRED };

    virtual ~Fields() = default;

    /// One field under a name of its own.
    template <class T>
    void Add(std::string_view name, T& field, Need need = Need::OPTIONAL) {
        Visit(name, &field, FIELD_TYPE<T>, need);
    }

    /// Several fields; `names` is "first, second, third".
    template <class... Types>
    void AddAll(Need need, std::string_view names, Types&... each) {
        (Add(TakeListedName(names), each, need), ...);
    }

    /// Whether this is a call of the operation.
    bool Calls(std::string_view operation) { return Offer(operation, nullptr, nullptr); }

    template <class T>
    bool Calls(std::string_view operation, T& argument) {
        return Offer(operation, &argument, &FIELD_TYPE<T>);
    }

protected:
    virtual void Visit(std::string_view /*name*/, void* /*field*/, const FieldType&, Need) {}
    virtual bool Offer(std::string_view /*operation*/, void* /*argument*/, const FieldType*) { return false; }
};

/// Fields that content may set, each under its own name.
#define FIELDS(...) fields.AddAll(Fields::Need::OPTIONAL, #__VA_ARGS__, __VA_ARGS__)
/// Fields that content must set, and not to null.
#define REQUIRED_FIELDS(...) fields.AddAll(Fields::Need::REQUIRED, #__VA_ARGS__, __VA_ARGS__)
/// An operation without arguments that an `Event` can be bound to.
#define OPERATION(Name) \
    if (fields.Calls(#Name)) Name()
/// An operation with one argument, which the binding supplies.
#define OPERATION_WITH(Name, Type) \
    if (Type argument{}; fields.Calls(#Name, argument)) Name(argument)
