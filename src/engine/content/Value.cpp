/*
 * Parses JSON text into a tree and hands out `Value`s that point into it, where the `Value` of a
 * member or element shares ownership of the whole document. `Parse` first measures the nesting,
 * then lets the library's parser drive `DocumentBuilder`, which keeps a stack of open containers
 * and puts each value into the innermost. The questions about kind answer for any value, while the
 * typed accessors go through `Expect` and throw a `ContentError` that quotes what was found. A
 * `Value` without a node counts as null.
 */
#include "engine/content/Value.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace {

/// Keeps a record's members in order. The library's own map copies them, with all below them, each time it grows; this
/// one starts with room for those of any scene object.
template <class... Arguments>
struct Members : nlohmann::ordered_map<Arguments...> {
    static constexpr size_t ROOM = 12;

    using nlohmann::ordered_map<Arguments...>::ordered_map;
    // Inheriting constructors leaves out the default one, which is what an empty record is made
    // with, so the room is reserved here.
    Members() { this->reserve(ROOM); }
};

using Json = nlohmann::basic_json<Members>;

constexpr int DEEPEST_NESTING = 128;

const Json& JsonOf(const std::shared_ptr<const void>& node) {
    static const Json NOTHING;
    return node ? *static_cast<const Json*>(node.get()) : NOTHING;
}

const Json& Expect(const Json& json, bool holds, const char* wanted) {
    if (!holds) throw ContentError(std::string("expected ") + wanted + ", not " + json.dump().substr(0, 60));
    return json;
}

/// Told before parsing, since the parser's callback for it makes long lists slow.
bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inText = false;
    // Stops as soon as the limit is passed: 128 open brackets are accepted and the 129th is not.
    // Whether brackets match is left to the parser.
    for (size_t at = 0; at < text.size() && depth <= DEEPEST_NESTING; ++at) {
        const char c = text[at];
        // Skips the character after a backslash, so an escaped quote does not end the text. In
        // {"a": "[[\"["} the depth therefore stays at 1.
        if (c == '\\') ++at;
        if (c == '"') inText = !inText;
        if (!inText) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > DEEPEST_NESTING;
}

/// Builds the document as the library's own reader does, but finds a repeated member name through an index once a
/// record has many members, so that a record of n members is read in time n rather than n squared. The last of
/// repeated members holds, in the place of the first.
class DocumentBuilder {
public:
    Json document;

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) { return Put(value); }
    bool string(Json::string_t& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }
    bool start_object(size_t /*size*/) { return Open(Json::object()); }
    bool start_array(size_t /*size*/) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& name) {
        Container& record = open.back();
        Json::object_t& members = record.json->get_ref<Json::object_t&>();
        const size_t place = PlaceOf(record, members, name);
        if (place < members.size()) {
            // For a repeated name, the coming value overwrites the earlier one where it stands.
            member = &(members.begin() + static_cast<std::ptrdiff_t>(place))->second;
            return true;
        }
        // Once the index exists it must learn each new name, or a later repeat would be missed.
        // This copies the name, so it has to happen before the name is moved away below.
        if (!record.places.empty()) record.places.emplace(name, members.size());
        // Appends to the underlying vector directly, because the map's own `emplace` would search
        // all members for the name again.
        member = &members.Json::object_t::Container::emplace_back(std::move(name), nullptr).second;
        return true;
    }

    bool parse_error(size_t /*at*/, const std::string& /*token*/, const nlohmann::detail::exception& error) {
        throw ContentError(error.what());
    }

private:
    static constexpr size_t FEW_MEMBERS = 16;

    struct Container {
        Json* json;
        std::unordered_map<std::string, size_t> places;  ///< Empty while the record has few members.
    };

    // Answers with the position of the name, or with the number of members if it is new. The first
    // 16 members are added after a plain search; the 17th name finds 16 there and has them all
    // indexed, and from then on `key` keeps the index up to date.
    static size_t PlaceOf(Container& record, const Json::object_t& members, const std::string& name) {
        if (members.size() < FEW_MEMBERS) {
            const auto found = std::ranges::find(members, name, [](const auto& entry) { return entry.first; });
            return static_cast<size_t>(found - members.begin());
        }
        if (record.places.empty()) {
            for (size_t place = 0; place < members.size(); ++place)
                record.places.emplace((members.begin() + static_cast<std::ptrdiff_t>(place))->first, place);
        }
        const auto found = record.places.find(name);
        return found == record.places.end() ? members.size() : found->second;
    }

    /// A container's elements stay where they are while it is open, since nothing is added to it meanwhile.
    Json* Place(Json&& value) {
        // No container is open just when the value is the root of the document.
        if (open.empty()) return &(document = std::move(value));
        Json& container = *open.back().json;
        // In a record, the parser has called `key` immediately before, so `member` is the slot for
        // this value.
        if (!container.is_array()) return &(*member = std::move(value));
        Json::array_t& elements = container.get_ref<Json::array_t&>();
        return &elements.emplace_back(std::move(value));
    }
    bool Put(Json&& value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json&& container) {
        // `Place` runs before the push, while the parent is still the innermost container; the
        // other way round, the new container would be put into itself.
        open.push_back({Place(std::move(container)), {}});
        return true;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<Container> open;
    Json* member = nullptr;
};

}  // namespace

// Each level puts its place in front as the error rises, so the outermost comes first: "menu:
// title: expected a text, ...".
ContentError ContentError::Within(std::string_view place) const {
    return ContentError(std::string(place) + ": " + what());
}

Value Value::Parse(std::string_view text) {
    if (IsNestedTooDeeply(text)) throw ContentError("nested too deeply");
    DocumentBuilder builder;
    try {
        // The result needs no check, since the builder's handlers either return true or throw.
        Json::sax_parse(text, &builder);
    } catch (const Json::exception& error) {
        throw ContentError(error.what());
    }
    return Value(std::make_shared<const Json>(std::move(builder.document)));
}

bool Value::IsNull() const { return JsonOf(node).is_null(); }
bool Value::IsNumber() const { return JsonOf(node).is_number(); }
bool Value::IsText() const { return JsonOf(node).is_string(); }
bool Value::IsList() const { return JsonOf(node).is_array(); }
bool Value::IsRecord() const { return JsonOf(node).is_object(); }

bool Value::Bool() const { return Expect(JsonOf(node), JsonOf(node).is_boolean(), "true or false").get<bool>(); }

double Value::Number() const { return Expect(JsonOf(node), IsNumber(), "a number").get<double>(); }

long long Value::Integer() const {
    // Just below 2 to the power of 63, about 9.22e18, so what passes fits a `long long`.
    constexpr double LARGEST = 9e18;
    const double number = Number();
    // Accepts 3.0 and refuses 3.5. The result is taken from the node and not from `number`, since
    // a double would round a large integer such as 9007199254740993.
    return Expect(JsonOf(node), number == std::floor(number) && std::abs(number) < LARGEST, "a whole number")
        .get<long long>();
}

// The reference leads into the document and holds as long as some `Value` of that document exists.
const std::string& Value::Text() const {
    return Expect(JsonOf(node), IsText(), "a text").get_ref<const std::string&>();
}

size_t Value::Size() const { return Expect(JsonOf(node), IsList(), "a list").size(); }

Value Value::operator[](size_t index) const {
    // `Size` throws first if this is no list. The range must be checked here because the library's
    // own index operator does not do so for a constant list.
    return Value({node, &Expect(JsonOf(node), index < Size(), "a longer list")[index]});
}

std::vector<std::string> Value::Names() const {
    const Json& record = Expect(JsonOf(node), IsRecord(), "a record");
    std::vector<std::string> names;
    for (auto member = record.begin(); member != record.end(); ++member) names.push_back(member.key());
    return names;
}

std::vector<std::pair<std::string, Value>> Value::Entries() const {
    std::vector<std::pair<std::string, Value>> entries;
    // Bound by reference on purpose: `&member` must be the address within the document, not that
    // of a copy made for the loop.
    for (const auto& [key, member] : Expect(JsonOf(node), IsRecord(), "a record").get_ref<const Json::object_t&>()) {
        entries.emplace_back(key, Value({node, &member}));
    }
    return entries;
}

std::optional<Value> Value::Member(std::string_view name) const {
    for (const auto& [key, member] : Expect(JsonOf(node), IsRecord(), "a record").get_ref<const Json::object_t&>()) {
        // A member that is present but null gives a `Value`, not none, which lets `RecordReader`
        // tell the two apart. The first match is the sole one, as repeated names were merged in
        // parsing.
        if (key == name) return Value({node, &member});
    }
    return std::nullopt;
}

std::string Value::Dump() const { return JsonOf(node).dump(); }

std::string QuotedAsJson(const std::string& text) {
    // Written compactly, with characters beyond ASCII left as they are. Bytes that are not valid
    // UTF-8 are replaced, where the default handling would throw.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}
