#pragma once

#include <concepts>
#include <string>
#include <variant>
#include <vector>

#include "core/util/Shapes.h"
#include "core/util/StringUtil.h"

/// How values and collections read in a log message.
namespace Korvane::Core::KLogger::PrintUtil {

inline constexpr const char* NullResult = "(null)";
inline constexpr const char* EmptyDictionary = "[  ]";
inline constexpr const char* Exception = "(exceptionThrown)";

template <class T>
std::string ConvertToString(const T& value);

template <Util::SequenceLike Sequence>
std::string CollectionToString(const Sequence& collection) {
    std::string text = "[ ";
    for (const auto& element : collection) text += "{ " + ConvertToString(element) + " } ";
    return text + "]";
}

template <Util::MapLike Map>
std::string CollectionToString(const Map& dictionary) {
    if (dictionary.empty()) return EmptyDictionary;
    std::vector<std::string> entries;
    for (const auto& [key, value] : dictionary) {
        entries.push_back("{ " + Util::StringUtil::ToStringInvariant(key) + "=" + ConvertToString(value) + " }");
    }
    return "[ " + Base::Join(", ", entries) + " ]";
}

template <class T>
std::string ConvertToString(const T& value) {
    if constexpr (std::same_as<T, Base::Value>) {
        return std::visit([](const auto& content) { return ConvertToString(content); }, value.Content());
    } else if constexpr (Util::Nothing<T>) {
        return NullResult;
    } else if constexpr (Util::MapLike<T> || Util::SequenceLike<T>) {
        return CollectionToString(value);
    } else if constexpr (Util::Nullable<T>) {
        return value ? ConvertToString(*value) : NullResult;
    } else {
        try {
            return Util::StringUtil::ToStringInvariant(value);
        } catch (...) {
            return Exception;
        }
    }
}

}  // namespace Korvane::Core::KLogger::PrintUtil
