#include "core/json/JsonToken.h"

#include <array>

namespace Korvane::Core::JsonUtil {

std::string TokenNames(JsonToken tokens) {
    static constexpr std::array NameOfBit = {"Whitespace",  "Null",      "True",       "False",    "String", "Number",
                                             "ObjectBegin", "ObjectEnd", "ArrayBegin", "ArrayEnd", "Colon",  "Comma"};
    std::string names;
    for (std::size_t bit = 0; bit < NameOfBit.size(); ++bit) {
        if (!HasAny(tokens, static_cast<JsonToken>(1U << bit))) continue;
        if (!names.empty()) names += ", ";
        names += NameOfBit[bit];
    }
    return names.empty() ? "Undefined" : names;
}

}  // namespace Korvane::Core::JsonUtil
