/*
 * Walks an array or object with the reader's own calls, hands each value to the caller's parser
 * and collects the results, whose type is whatever the parser returns.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/json/JsonReader.h"

/// Whole arrays and objects through a parser that consumes exactly one value; a JSON null gives none.
namespace Korvane::Core::JsonUtil::JsonReaderUtils {

template <class Parser, class T = std::invoke_result_t<Parser&, JsonReader&>>
std::optional<std::vector<T>> ParseList(JsonReader& reader, Parser parser) {
    if (!reader.ReadArrayStart()) return std::nullopt;
    std::vector<T> list;
    for (bool more = reader.ReadArrayInitial(); more; more = reader.ReadArrayNext()) {
        // Through std::invoke the parser may also be a member function such as
        // &JsonReader::ReadInt.
        list.push_back(std::invoke(parser, reader));
    }
    return list;
}

template <class Parser, class T = std::invoke_result_t<Parser&, JsonReader&>>
std::optional<std::map<std::string, T>> ParseDictionary(JsonReader& reader, Parser parser) {
    if (!reader.ReadObjectStart()) return std::nullopt;
    std::map<std::string, T> dictionary;
    while (const std::optional<JsonString> key = reader.ReadKey()) {
        T value = std::invoke(parser, reader);
        // The key is decoded only now, which works because it shares the text and does not depend
        // on the reader's position. A repeated key keeps its last value.
        dictionary.insert_or_assign(key->ToString(), std::move(value));
    }
    return dictionary;
}

}  // namespace Korvane::Core::JsonUtil::JsonReaderUtils
