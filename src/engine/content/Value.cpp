#include "engine/content/Value.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

/// Keeps a record's members in order. The library's own map copies them, with all below them, each time it grows; this
/// one starts with room for those of any scene object.
template <class... Arguments>
struct Members : nlohmann::ordered_map<Arguments...> {
    static constexpr size_t ROOM = 12;

    using nlohmann::ordered_map<Arguments...>::ordered_map;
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
    for (size_t at = 0; at < text.size() && depth <= DEEPEST_NESTING; ++at) {
        const char c = text[at];
        if (c == '\\') ++at;
        if (c == '"') inText = !inText;
        if (!inText) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > DEEPEST_NESTING;
}

}  // namespace

ContentError ContentError::Within(std::string_view place) const {
    return ContentError(std::string(place) + ": " + what());
}

Value Value::Parse(std::string_view text) {
    if (IsNestedTooDeeply(text)) throw ContentError("nested too deeply");
    try {
        return Value(std::make_shared<const Json>(Json::parse(text)));
    } catch (const Json::exception& error) {
        throw ContentError(error.what());
    }
}

bool Value::IsNull() const { return JsonOf(node).is_null(); }
bool Value::IsNumber() const { return JsonOf(node).is_number(); }
bool Value::IsText() const { return JsonOf(node).is_string(); }
bool Value::IsList() const { return JsonOf(node).is_array(); }
bool Value::IsRecord() const { return JsonOf(node).is_object(); }

bool Value::Bool() const { return Expect(JsonOf(node), JsonOf(node).is_boolean(), "true or false").get<bool>(); }

double Value::Number() const { return Expect(JsonOf(node), IsNumber(), "a number").get<double>(); }

long long Value::Integer() const {
    constexpr double LARGEST = 9e18;
    const double number = Number();
    return Expect(JsonOf(node), number == std::floor(number) && std::abs(number) < LARGEST, "a whole number")
        .get<long long>();
}

const std::string& Value::Text() const {
    return Expect(JsonOf(node), IsText(), "a text").get_ref<const std::string&>();
}

size_t Value::Size() const { return Expect(JsonOf(node), IsList(), "a list").size(); }

Value Value::operator[](size_t index) const {
    return Value({node, &Expect(JsonOf(node), index < Size(), "a longer list")[index]});
}

std::vector<std::string> Value::Names() const {
    const Json& record = Expect(JsonOf(node), IsRecord(), "a record");
    std::vector<std::string> names;
    for (auto member = record.begin(); member != record.end(); ++member) names.push_back(member.key());
    return names;
}

std::optional<Value> Value::Member(std::string_view name) const {
    for (const auto& [key, member] : Expect(JsonOf(node), IsRecord(), "a record").get_ref<const Json::object_t&>()) {
        if (key == name) return Value({node, &member});
    }
    return std::nullopt;
}

std::string Value::Dump() const { return JsonOf(node).dump(); }

std::string QuotedAsJson(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}
