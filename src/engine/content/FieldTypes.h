/*
 * Turns a C++ field type into a small table of function pointers, `FIELD_TYPE<T>`, so that code
 * which sees a field merely as a void pointer can still read it from JSON, copy it or write it.
 * The table's entries cast the pointer back and pass it to `FieldCodec::Of<T>`, whose
 * specialisations for lists, maps, optionals and shared data call on for their elements until a
 * plain value, handle or record is reached. A record goes through its own `Describe`, which hands
 * out each member with that member's table. Errors while reading are `ContentError`s, and
 * `Reading` decides whether a list or map notes them or throws them on.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/content/Value.h"
#include "engine/scene/Component.h"

struct Color;
class Curve;
class DocumentReader;
class Event;
class Fields;
class Gradient;
class Sprite;
struct Sound;

/// Where a value is being read: on an object of a document, or, with neither, in a stored record.
struct Reading {
    DocumentReader* document = nullptr;
    SceneObject* object = nullptr;
    /// In the names of a record's members.
    bool ignoresCase = false;
    /// Set on a stored record that is to be kept as far as it reads. A member, entry or element that does not read
    /// keeps its default, a number beyond its type is brought to the nearest it can hold, and the place of each is
    /// listed here.
    std::vector<std::string>* damaged = nullptr;

    bool KeepsWhatReads() const { return damaged != nullptr; }
    /// Lists the place, or throws the error where nothing is to be kept.
    void Damaged(const ContentError& error) const;
};

/// Maps what lies inside a template to its counterpart in the copy, and everything else to itself.
class Copying {
public:
    // Stores the two addresses and owns neither object. `emplace` leaves an existing entry alone,
    // so pairing the same original a second time changes nothing.
    void Pair(const Entity& original, Entity& copy) { copies.emplace(&original, &copy); }
    Entity* CounterpartOf(Entity* original) const;

private:
    std::map<const Entity*, Entity*> copies;
};

/// How fields of one type are read, copied and written as JSON.
struct FieldType {
    // In all of these the pointer must lead to exactly the type that the table was made for, since
    // the entries cast it back without a check.
    void (*read)(void* field, const Value& value, const Reading& reading);
    void (*copy)(void* to, const void* from, const Copying& copying);
    // Appends to `json` instead of replacing it, which lets nested values build one text in order.
    void (*write)(const void* field, std::string& json);
    /// What a handle points at; itself none for a field that is no handle.
    Entity* (*target)(const void* field);
};

/// A plain class with a `Describe(Fields&)`.
template <class T>
concept Record = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

/// Data that all copies of a template share. It can hold no references to objects.
template <class T>
using Shared = std::shared_ptr<const T>;

/// The three operations of `FieldType`, for every type that a field can have.
namespace FieldCodec {

using Describer = void (*)(void* record, Fields& fields);
using Narrower = Entity* (*)(Entity* candidate);

// Erases the record's type, so that `ReadRecord`, `CopyRecord` and `WriteRecord` need no template
// and reach any record through one kind of function pointer.
template <Record T>
void DescribeRecord(void* record, Fields& fields) {
    static_cast<T*>(record)->Describe(fields);
}

void Read(bool& field, const Value& value, const Reading&);
void Read(short& field, const Value& value, const Reading&);
void Read(int& field, const Value& value, const Reading&);
void Read(long& field, const Value& value, const Reading&);
void Read(float& field, const Value& value, const Reading&);
void Read(double& field, const Value& value, const Reading&);
void Read(std::string& field, const Value& value, const Reading&);
void Read(Vec2& field, const Value& value, const Reading&);
void Read(Color& field, const Value& value, const Reading&);
void Read(Curve& field, const Value& value, const Reading&);
void Read(Gradient& field, const Value& value, const Reading&);
void Read(Sprite& field, const Value& value, const Reading& reading);
void Read(Sound& field, const Value& value, const Reading& reading);
void Read(Event& field, const Value& value, const Reading& reading);
int ReadEnum(std::string_view names, const Value& value);
Entity* ReadReference(const Value& value, const Reading& reading, Narrower narrow, const std::type_info& type);
void ReadRecord(void* record, Describer describe, const Value& value, const Reading& reading);
void ReadElement(void* element, const FieldType& type, const Value& list, size_t index, const Reading& reading);

void CopyEvent(Event& to, const Event& from, const Copying& copying);
void CopyRecord(void* to, void* from, Describer describe, const Copying& copying);

void WriteText(const std::string& text, std::string& json);
void WriteNumber(long number, std::string& json);
void WriteNumber(float number, std::string& json);
void WriteNumber(double number, std::string& json);
void WriteRecord(void* record, Describer describe, std::string& json);
/// Ends a list or record whose members each left a comma behind.
void Close(char bracket, std::string& json);
[[noreturn]] void ThrowUnwritable(const std::type_info& type);

/// Plain values, enumerations and records.
template <class T>
struct Of {
    static void Read(T& field, const Value& value, const Reading& reading) {
        if constexpr (Record<T>) {
            ReadRecord(&field, DescribeRecord<T>, value, reading);
        } else if constexpr (requires { EnumNames(field); }) {
            field = static_cast<T>(ReadEnum(EnumNames(field), value));
        } else if constexpr (std::is_enum_v<T>) {
            field = static_cast<T>(value.Integer());
        } else {
            // The qualification is needed: a plain `Read` would find the static member of `Of`,
            // which hides the namespace's overloads. Those take references, so a number type
            // without an overload, such as `unsigned`, fails to compile instead of being
            // converted.
            FieldCodec::Read(field, value, reading);
        }
    }

    static void Copy(T& to, const T& from, const Copying& copying) {
        if constexpr (Record<T>) {
            // `Describe` hands out changeable fields because reading uses it too, hence the cast.
            // Copying relies on it leaving the original as it is.
            CopyRecord(&to, const_cast<T*>(&from), DescribeRecord<T>, copying);
        } else if constexpr (std::is_same_v<T, Event>) {
            // An event's bindings name target objects, so it is given `copying`; a plain
            // assignment would look up no counterparts.
            CopyEvent(to, from, copying);
        } else {
            to = from;
        }
    }

    static void Write(const T& field, std::string& json) {
        if constexpr (Record<T>) {
            WriteRecord(const_cast<T*>(&field), DescribeRecord<T>, json);
        } else if constexpr (std::is_same_v<T, bool>) {
            // Must come before the integral branch, which holds for `bool` as well: a flag would
            // then be written as 1 or 0, which `Value::Bool` refuses.
            json += field ? "true" : "false";
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            // Enumerations are written by number, whether or not they have names.
            WriteNumber(static_cast<long>(field), json);
        } else if constexpr (std::is_floating_point_v<T>) {
            WriteNumber(field, json);
        } else if constexpr (std::is_same_v<T, std::string>) {
            WriteText(field, json);
        } else {
            // Refused when written, not when compiled: a table needs all its entries, so a
            // compile-time refusal would also bar types such as `Event` from being read and
            // copied.
            ThrowUnwritable(typeid(T));
        }
    }
};

// Settled at compile time from the field's own type. A list of handles is itself no handle, so
// `std::vector<Ref<T>>` gives null here.
template <class T>
constexpr auto TargetReader() -> Entity* (*)(const void*) {
    if constexpr (std::is_base_of_v<AnyRef, T>) {
        return [](const void* field) -> Entity* { return static_cast<const T*>(field)->Target(); };
    } else {
        return nullptr;
    }
}

}  // namespace FieldCodec

// One table for each type in the whole program, alive throughout, so its address can be passed
// around freely. It stands before the container specialisations because the one for lists names
// it.
template <class T>
inline constexpr FieldType FIELD_TYPE = {
    [](void* field, const Value& value, const Reading& reading) {
        FieldCodec::Of<T>::Read(*static_cast<T*>(field), value, reading);
    },
    [](void* to, const void* from, const Copying& copying) {
        FieldCodec::Of<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), copying);
    },
    [](const void* field, std::string& json) { FieldCodec::Of<T>::Write(*static_cast<const T*>(field), json); },
    FieldCodec::TargetReader<T>(),
};

namespace FieldCodec {

template <class T>
struct Of<Ref<T>> {
    static void Read(Ref<T>& field, const Value& value, const Reading& reading) {
        // `ReadReference` is no template and does not know `T`. This function tells it whether a
        // candidate fits, by answering null for one that is no `T`.
        const Narrower narrow = [](Entity* candidate) -> Entity* { return dynamic_cast<T*>(candidate); };
        // The cast is unchecked, so what comes back must be null or have passed `narrow`.
        field = static_cast<T*>(ReadReference(value, reading, narrow, typeid(T)));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Copying& copying) {
        // A handle to something outside the template comes back unchanged. The cast relies on
        // `Pair` having been given two objects of the same class.
        to = static_cast<T*>(copying.CounterpartOf(from.Target()));
    }
    // A handle has no stored form, so a record that holds one can be read but not written.
    static void Write(const Ref<T>&, std::string&) { ThrowUnwritable(typeid(T)); }
};

template <class T>
struct Of<std::vector<T>> {
    static void Read(std::vector<T>& field, const Value& value, const Reading& reading) {
        // Null reads as an empty list. For anything else that is no list, `Size` throws before the
        // assignment, and the field keeps what it had. All elements exist from the start, so one
        // that fails still holds its place: if the second of three does not read, the third
        // remains at index 2.
        field = std::vector<T>(value.IsNull() ? 0 : value.Size());
        for (size_t i = 0; i < field.size(); ++i) {
            try {
                ReadElement(&field[i], FIELD_TYPE<T>, value, i, reading);
            } catch (const ContentError& error) {
                // Throws the error on unless damage is being listed, so the reset below happens
                // just when the list is to be kept.
                reading.Damaged(error);
                // The failed read may have set part of the element already; this takes it back to
                // its default.
                field[i] = T{};
            }
        }
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Copying& copying) {
        to = std::vector<T>(from.size());
        // Element by element, since assigning the whole list would leave handles in it pointing
        // into the template.
        for (size_t i = 0; i < from.size(); ++i) Of<T>::Copy(to[i], from[i], copying);
    }
    static void Write(const std::vector<T>& field, std::string& json) {
        json += '[';
        for (const T& element : field) {
            Of<T>::Write(element, json);
            // The last element gets a comma too: for {1, 2} the text stands at "[1,2," when
            // `Close` makes it "[1,2]". An empty list arrives there as "[" with no comma to
            // remove.
            json += ',';
        }
        Close(']', json);
    }
};

/// A list of flags has no references to its elements to hand out.
template <>
struct Of<std::vector<bool>> {
    static void Read(std::vector<bool>& field, const Value& value, const Reading& reading) {
        field.assign(value.IsNull() ? 0 : value.Size(), false);
        for (size_t i = 0; i < field.size(); ++i) {
            try {
                field[i] = value[i].Bool();
            } catch (const ContentError& error) {
                // No reset is needed, as `Bool` throws before anything is stored and the flag is
                // still false from `assign`.
                reading.Damaged(error);
            }
        }
    }

    static void Copy(std::vector<bool>& to, const std::vector<bool>& from, const Copying&) { to = from; }

    static void Write(const std::vector<bool>& field, std::string& json) {
        json += '[';
        for (const bool flag : field) json += flag ? "true," : "false,";
        Close(']', json);
    }
};

template <class T>
struct Of<std::map<std::string, T>> {
    using Map = std::map<std::string, T>;

    static void Read(Map& field, const Value& value, const Reading& reading) {
        // Emptied first, so a value that is neither null nor a record leaves the map empty when
        // `Entries` throws.
        field.clear();
        if (value.IsNull()) return;
        for (const auto& [name, member] : value.Entries()) {
            try {
                // `field[name]` creates the entry before it is read, which is why a failure has to
                // erase it again. Names cannot repeat here, since parsing has merged repeated
                // members.
                Of<T>::Read(field[name], member, reading);
            } catch (const ContentError& error) {
                if (!reading.KeepsWhatReads()) throw;
                // Unlike a list element, a failed entry is dropped and not left at its default,
                // because no other entry depends on its position.
                field.erase(name);
                reading.Damaged(error.Within(name));
            }
        }
    }
    static void Copy(Map& to, const Map& from, const Copying& copying) {
        // `to` and `from` must be different maps, or this would empty the original before it is
        // copied.
        to.clear();
        for (const auto& [name, element] : from) Of<T>::Copy(to[name], element, copying);
    }
    static void Write(const Map& field, std::string& json) {
        json += '{';
        // The map is sorted by name, so equal maps give equal text whatever the order in which
        // they were filled.
        for (const auto& [name, element] : field) {
            WriteText(name, json);
            json += ':';
            Of<T>::Write(element, json);
            json += ',';
        }
        Close('}', json);
    }
};

template <class T>
struct Of<std::optional<T>> {
    static void Read(std::optional<T>& field, const Value& value, const Reading& reading) {
        field.reset();
        if (value.IsNull()) return;
        try {
            Of<T>::Read(field.emplace(), value, reading);
        } catch (const ContentError&) {
            // Keeps a half-read value from passing for a set one. The error is thrown on even when
            // damage is being kept, so that the holder of the field lists its place.
            field.reset();
            throw;
        }
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const Copying& copying) {
        to.reset();
        if (from) Of<T>::Copy(to.emplace(), *from, copying);
    }
    static void Write(const std::optional<T>& field, std::string& json) {
        if (field) return Of<T>::Write(*field, json);
        json += "null";
    }
};

template <class T>
struct Of<Shared<T>> {
    static void Read(Shared<T>& field, const Value& value, const Reading& reading) {
        // Filled while it can still be changed and handed over only once it has read completely.
        // After an error the field keeps its former data, and others who share that data see no
        // change.
        auto shared = std::make_shared<T>();
        Of<T>::Read(*shared, value, reading);
        field = std::move(shared);
    }
    // Copies just the pointer, so nothing inside is mapped to a counterpart: a handle in there
    // would go on pointing into the template.
    static void Copy(Shared<T>& to, const Shared<T>& from, const Copying&) { to = from; }
    static void Write(const Shared<T>&, std::string&) { ThrowUnwritable(typeid(T)); }
};

}  // namespace FieldCodec
