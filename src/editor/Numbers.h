#pragma once

#include <charconv>
#include <optional>
#include <string>

/// The number that the whole text spells; none for an empty text or any other.
template <class Number>
std::optional<Number> NumberIn(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}
