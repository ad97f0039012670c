#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>

namespace Base {

/// Cuts toward zero. A value out of range gives the nearest limit, and NaN gives 0.
template <std::integral Integer = int>
constexpr Integer TruncateToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

/// Rounds half to even.
template <std::integral Integer = int>
Integer RoundToInt(double value) {
    return TruncateToInt<Integer>(std::nearbyint(value));
}

template <std::integral Integer = int>
Integer FloorToInt(double value) {
    return TruncateToInt<Integer>(std::floor(value));
}

template <std::integral Integer = int>
Integer CeilToInt(double value) {
    return TruncateToInt<Integer>(std::ceil(value));
}

namespace Detail {
std::string_view StripForParsing(std::string_view text);
}

/// Reads an invariant decimal number that fills the text, blanks around it and a leading "+" aside.
/// None if it is malformed or out of range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Detail::StripForParsing(text);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Base
