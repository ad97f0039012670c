#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Exception.h"
#include "base/Value.h"

/// Typed values out of loosely typed ones, by invariant rules.
namespace Korvane::Core::Util::CollectionsUtil {

/// Stands for a decimal number: it holds more digits than a double, and its text has no exponent.
using Decimal = long double;

/// The types that a value of another type can be converted to.
template <class T>
concept Scalar = std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, Decimal> || std::same_as<T, bool> || std::same_as<T, std::string>;

/// Null gives zero, and a fraction rounds half to even. Throws a format, overflow or invalid-cast exception.
template <Scalar T>
T ConvertScalar(const Base::Value& value);

/// The name of the type that the value holds, for messages.
std::string_view TypeNameOf(const Base::Value& value);

/// A scalar is converted, and a list or dictionary must already be one. None when that cannot be done.
template <class T>
std::optional<T> ConvertValue(const Base::Value& value, bool throwOnError = false) {
    if constexpr (std::same_as<T, Base::Value>) {
        return std::optional<T>(std::in_place, value);
    } else if constexpr (Scalar<T>) {
        try {
            return ConvertScalar<T>(value);
        } catch (const Base::Exception&) {
            if (throwOnError) throw;
            return std::nullopt;
        }
    } else {
        const T* content = value.As<T>();
        return content ? std::optional<T>(*content) : std::nullopt;
    }
}

}  // namespace Korvane::Core::Util::CollectionsUtil
