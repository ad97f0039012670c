#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Exception.h"
#include "base/Format.h"
#include "base/Text.h"
#include "base/TypeName.h"

/// Text conversions that do not depend on the device's language.
namespace Korvane::Core::Util::StringUtil {

/// The type's name with its namespaces, joined by dots.
template <class T>
std::string FullName() {
    return Base::ReplaceAll(Base::QualifiedTypeName<T>(), "::", ".");
}

/// `Base::ToString` for any value at all: nothing gives an empty text, and a value without a text its type's name.
template <class T>
std::string ToStringInvariant(const T& value, std::string_view format = {}) {
    if constexpr (std::is_null_pointer_v<T> || std::same_as<T, std::nullopt_t>) {
        return {};
    } else if constexpr (std::same_as<T, std::exception_ptr>) {
        return value ? Base::Describe(value) : std::string();
    } else if constexpr (std::is_enum_v<T> && !Base::NamedEnum<T>) {
        return Base::ToString(+static_cast<std::underlying_type_t<T>>(value), format);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                         std::convertible_to<const T&, std::string_view> || requires { value.ToString(); }) {
        return Base::ToString(value, format);
    } else if constexpr (requires { static_cast<bool>(value), *value; }) {
        return value ? ToStringInvariant(*value, format) : std::string();
    } else {
        return FullName<T>();
    }
}

int ParseInt(std::string_view text, int defaultValue);

/// "True" or "False" in any case; none for anything else.
std::optional<bool> TryParseBool(std::string_view text);
bool ParseBool(std::string_view text, bool defaultValue);

/// Also takes group separators, a trailing sign, parentheses for a negative number and the generic currency sign.
float ParseFloat(std::string_view text, float defaultValue);

/// A signed decimal number whose whole part may hold "," separators; none for anything else.
std::optional<long double> TryParseReal(std::string_view text, bool allowExponent = true);

}  // namespace Korvane::Core::Util::StringUtil
