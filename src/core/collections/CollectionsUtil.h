#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Value.h"
#include "core/collections/ValueConversion.h"
#include "core/util/StringUtil.h"

/// Typed getters for the dictionaries that JSON decodes to. A plain getter gives its default when the entry is absent,
/// null or not convertible; one that ends in `OrThrow` throws.
namespace Korvane::Core::Util::CollectionsUtil {

/// Null when the entry is absent or holds null.
const Base::Value* FindNonNull(const Base::Dictionary& dictionary, std::string_view key);

/// Throws `Base::Exception` when the entry is absent or holds null.
const Base::Value& RequireNonNull(const Base::Dictionary& dictionary, std::string_view key);

[[noreturn]] void ThrowWrongType(std::string_view key, const Base::Value& value, std::string_view wantedType);

template <class T>
std::optional<T> GetNullable(const Base::Dictionary& dictionary, std::string_view key) {
    const Base::Value* value = FindNonNull(dictionary, key);
    return value ? ConvertValue<T>(*value) : std::nullopt;
}

/// Without conversion: the entry must already be a `T`.
template <class T>
T GetOrDefault(const Base::Dictionary& dictionary, std::string_view key, T defaultValue = {}) {
    const Base::Value* value = dictionary.Find(key);
    return value && value->As<T>() ? *value->As<T>() : std::move(defaultValue);
}

/// Without conversion: the entry must already be a `T`.
template <class T>
const T& GetObjectOrThrow(const Base::Dictionary& dictionary, std::string_view key) {
    const Base::Value& value = RequireNonNull(dictionary, key);
    if constexpr (std::same_as<T, Base::Value>) {
        return value;
    } else {
        if (!value.As<T>()) ThrowWrongType(key, value, TypeNameOf(T{}));
        return *value.As<T>();
    }
}

/// A function object that converts an entry, or gives the default.
template <Scalar T>
inline constexpr auto Getter = [](const Base::Dictionary& dictionary, std::string_view key, T defaultValue = {}) {
    return GetNullable<T>(dictionary, key).value_or(std::move(defaultValue));
};

template <Scalar T>
T GetOrThrow(const Base::Dictionary& dictionary, std::string_view key) {
    return ConvertScalar<T>(RequireNonNull(dictionary, key));
}

inline constexpr auto GetInt = Getter<std::int32_t>;
inline constexpr auto GetLong = Getter<std::int64_t>;
inline constexpr auto GetFloat = Getter<float>;
inline constexpr auto GetDouble = Getter<double>;
inline constexpr auto GetDecimal = Getter<Decimal>;
inline constexpr auto GetBool = Getter<bool>;

inline constexpr auto GetNullableInt = GetNullable<std::int32_t>;
inline constexpr auto GetNullableLong = GetNullable<std::int64_t>;
inline constexpr auto GetNullableBool = GetNullable<bool>;
inline constexpr auto GetNullableString = GetNullable<std::string>;

inline constexpr auto GetIntOrThrow = GetOrThrow<std::int32_t>;
inline constexpr auto GetLongOrThrow = GetOrThrow<std::int64_t>;
inline constexpr auto GetFloatOrThrow = GetOrThrow<float>;
inline constexpr auto GetDoubleOrThrow = GetOrThrow<double>;
inline constexpr auto GetDecimalOrThrow = GetOrThrow<Decimal>;
inline constexpr auto GetBoolOrThrow = GetOrThrow<bool>;
inline constexpr auto GetStringOrThrow = GetOrThrow<std::string>;
inline constexpr auto GetDictionaryOrThrow = GetObjectOrThrow<Base::Dictionary>;

Base::Value GetObject(const Base::Dictionary& dictionary, std::string_view key, Base::Value defaultValue = {});

std::string GetString(const Base::Dictionary& dictionary, std::string_view key, std::string defaultValue = {});

/// The same for a standard map with text keys.
template <class Map, class = typename Map::mapped_type>
std::string GetString(const Map& map, const std::string& key, std::string defaultValue = {}) {
    const auto found = map.find(key);
    return found == map.end() ? defaultValue : StringUtil::ToStringInvariant(found->second);
}

/// The nested dictionary itself, or null.
const Base::Dictionary* GetDictionary(const Base::Dictionary& dictionary, std::string_view key);

/// The nested dictionary itself, or an empty one.
const Base::Dictionary& GetDictionaryOrDefault(const Base::Dictionary& dictionary, std::string_view key);

/// Every nested entry must be a `T`, or null, which gives the default value.
template <class T>
std::map<std::string, T> GetDictionaryOrDefault(const Base::Dictionary& dictionary, std::string_view key) {
    const Base::Dictionary& nested = GetDictionaryOrDefault(dictionary, key);
    std::map<std::string, T> typed;
    for (const auto& [name, value] : nested) typed[name] = value.IsNull() ? T{} : GetObjectOrThrow<T>(nested, name);
    return typed;
}

/// The elements that convert, in order.
template <class T>
std::vector<T> ListObjectToListT(const Base::List& list, bool throwOnError = false) {
    std::vector<T> typed;
    typed.reserve(list.size());
    for (const Base::Value& element : list) {
        if (std::optional<T> converted = ConvertValue<T>(element, throwOnError)) typed.push_back(std::move(*converted));
    }
    return typed;
}

/// None when the entry is no list.
template <class T>
std::optional<std::vector<T>> GetList(const Base::Dictionary& dictionary, std::string_view key) {
    const Base::Value* value = dictionary.Find(key);
    if (!value || !value->As<Base::List>()) return std::nullopt;
    return ListObjectToListT<T>(*value->As<Base::List>());
}

template <class T>
std::vector<T> GetListOrDefault(const Base::Dictionary& dictionary, std::string_view key) {
    return GetList<T>(dictionary, key).value_or(std::vector<T>());
}

template <class T>
std::vector<T> GetListOrThrow(const Base::Dictionary& dictionary, std::string_view key) {
    return ListObjectToListT<T>(GetObjectOrThrow<Base::List>(dictionary, key), true);
}

/// Calls `action(key, value)` for the entries that are not null and convert.
template <class T>
void SafeForEach(const Base::Dictionary& dictionary, auto action) {
    for (const auto& [key, value] : dictionary) {
        if (value.IsNull()) continue;
        if (const std::optional<T> converted = ConvertValue<T>(value)) action(key, *converted);
    }
}

/// Calls `action(value)` for the elements that are not null and convert.
template <class T>
void SafeForEach(const Base::List& list, auto action) {
    for (const Base::Value& element : list) {
        if (element.IsNull()) continue;
        if (const std::optional<T> converted = ConvertValue<T>(element)) action(*converted);
    }
}

/// A dump for logs, such as "{ a = [ 1, x ], b = null }".
std::string GetContentsAsString(const Base::Dictionary& dictionary);
std::string GetCollectionAsString(const Base::List& list);

}  // namespace Korvane::Core::Util::CollectionsUtil
