#pragma once

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/FieldTypes.h"

/// A small map that keeps its entries in the order in which they were added, as stored records do.
template <class Key, class T>
class OrderedMap {
public:
    using Entry = std::pair<Key, T>;

    /// The entries, in order. Keys must stay distinct.
    std::vector<Entry> entries;

    const T* Find(const Key& key) const {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        return found == entries.end() ? nullptr : &found->second;
    }
    T* Find(const Key& key) { return const_cast<T*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// The value of a key that must be present.
    const T& At(const Key& key) const {
        if (const T* value = Find(key)) return *value;
        throw std::out_of_range("no such key");
    }

    /// The value of a key, which is added at the end when it is new.
    T& operator[](const Key& key) {
        if (T* value = Find(key)) return *value;
        return entries.emplace_back(key, T{}).second;
    }

    int Count() const { return static_cast<int>(entries.size()); }
    void Clear() { entries.clear(); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
};

namespace FieldCodec {

/// The place of a name in an enumeration's `ENUM_NAMES`, which throws when it has none, and the reverse.
int IndexOfName(std::string_view names, std::string_view name);
std::string NameAtIndex(std::string_view names, int index);

/// As JSON it is an object; keys are texts, whole numbers in decimal, or the names of an enumeration's members.
template <class Key, class T>
struct Of<OrderedMap<Key, T>> {
    using Map = OrderedMap<Key, T>;

    /// Also from a list of [key, value] pairs, which content writes where its order matters: Jsonnet sorts the
    /// members of an object by name.
    static void Read(Map& field, const Value& value, const Reading& reading) {
        field.Clear();
        if (value.IsNull()) return;
        if (!value.IsList()) {
            for (const auto& [name, member] : value.Entries()) {
                const int before = field.Count();
                try {
                    Of<T>::Read(Add(field, KeyNamed(name)), member, reading);
                } catch (const ContentError& error) {
                    if (!reading.KeepsWhatReads()) throw;
                    // An entry that does not read is left out, and the others are kept.
                    field.entries.erase(field.entries.begin() + before, field.entries.end());
                    reading.Damaged(error.Within(name));
                }
            }
            return;
        }
        for (size_t index = 0; index < value.Size(); ++index) {
            const Value pair = value[index];
            if (!pair.IsList() || pair.Size() != 2) throw ContentError("expected [key, value], not " + pair.Dump());
            const Key key = KeyNamed(pair[0].IsNumber() ? std::to_string(pair[0].Integer()) : pair[0].Text());
            if (field.Contains(key)) throw ContentError("a key comes twice in " + value.Dump());
            Of<T>::Read(Add(field, key), pair[1], reading);
        }
    }

    static void Copy(Map& to, const Map& from, const Copying& copying) {
        to.Clear();
        for (const auto& [key, element] : from) Of<T>::Copy(to.entries.emplace_back(key, T{}).second, element, copying);
    }

    static void Write(const Map& field, std::string& json) {
        json += '{';
        for (const auto& [key, element] : field) {
            WriteText(NameOf(key), json);
            json += ':';
            Of<T>::Write(element, json);
            json += ',';
        }
        Close('}', json);
    }

private:
    /// Distinct names give distinct keys, which thus need no search; but "01" is the number 1.
    static T& Add(Map& field, const Key& key) {
        if constexpr (std::is_integral_v<Key>) {
            if (field.Contains(key)) throw ContentError("the key " + std::to_string(key) + " comes twice");
        }
        return field.entries.emplace_back(key, T{}).second;
    }

    static Key KeyNamed(const std::string& name) {
        if constexpr (std::is_enum_v<Key>) {
            return static_cast<Key>(IndexOfName(EnumNames(Key{}), name));
        } else if constexpr (std::is_integral_v<Key>) {
            Key number{};
            const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
            if (error != std::errc() || end != name.data() + name.size())
                throw ContentError("no number \"" + name + '"');
            return number;
        } else {
            return name;
        }
    }

    static std::string NameOf(const Key& key) {
        if constexpr (std::is_enum_v<Key>) {
            return NameAtIndex(EnumNames(key), static_cast<int>(key));
        } else if constexpr (std::is_integral_v<Key>) {
            return std::to_string(key);
        } else {
            return key;
        }
    }
};

}  // namespace FieldCodec
