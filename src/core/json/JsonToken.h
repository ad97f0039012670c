#pragma once

#include <cstdint>
#include <string>

namespace Korvane::Core::JsonUtil {

/// The kind of a token; kinds combine into a set of expected ones.
enum class JsonToken : std::uint16_t {
    Undefined = 0,
    Whitespace = 1,
    Null = 2,
    True = 4,
    False = 8,
    String = 16,
    Number = 32,
    ObjectBegin = 64,
    ObjectEnd = 128,
    ArrayBegin = 256,
    ArrayEnd = 512,
    Colon = 1024,
    Comma = 2048,
};

constexpr JsonToken operator|(JsonToken left, JsonToken right) {
    return static_cast<JsonToken>(static_cast<std::uint16_t>(left) | static_cast<std::uint16_t>(right));
}

constexpr bool HasAny(JsonToken tokens, JsonToken wanted) {
    return (static_cast<std::uint16_t>(tokens) & static_cast<std::uint16_t>(wanted)) != 0;
}

/// The names of the kinds in the set, such as "Null, Number".
std::string TokenNames(JsonToken tokens);

}  // namespace Korvane::Core::JsonUtil
