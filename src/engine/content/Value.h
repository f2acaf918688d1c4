#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A document or a stored record that is not what its reader needs. The message names the place.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// The same error, with the place that holds it named in front.
    ContentError Within(std::string_view place) const;
};

/// A piece of parsed JSON. Asking for what it does not hold throws a `ContentError`.
class Value {
public:
    /// Refuses text that is not JSON or is nested without end.
    static Value Parse(std::string_view text);

    /// Null.
    Value() = default;

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    bool Bool() const;
    double Number() const;
    long long Integer() const;
    const std::string& Text() const;

    /// The length of a list.
    size_t Size() const;
    Value operator[](size_t index) const;
    /// The names of a record's members, in the order of the text.
    std::vector<std::string> Names() const;
    /// Finds the member by going through them; a reader of all of them takes `Entries`.
    std::optional<Value> Member(std::string_view name) const;
    /// A record's members with their names, in the order of the text. Names are distinct.
    std::vector<std::pair<std::string, Value>> Entries() const;

    /// As JSON text.
    std::string Dump() const;

private:
    explicit Value(std::shared_ptr<const void> node) : node(std::move(node)) {}

    std::shared_ptr<const void> node;
};

std::string QuotedAsJson(const std::string& text);
