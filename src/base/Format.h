#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Enum.h"

namespace Base {

namespace Detail {
std::string FormatInteger(bool negative, std::uint64_t magnitude, std::string_view format);
std::string FormatReal(float value, std::string_view format);
std::string FormatReal(double value, std::string_view format);
}  // namespace Detail

/// The invariant text of a value: "True" or "False", an enumeration's name, a number, or what its `ToString` gives.
/// An empty optional or pointer gives an empty text.
///
/// Numbers take the formats Dn (at least n digits), Xn (hexadecimal), Fn (n decimals), Nn (the same with thousands
/// separators) and R (the shortest text that reads back exactly). Otherwise a double has 15 significant digits and a
/// float 7, as in "0.1" and "1E+15".
template <class T>
std::string ToString(const T& value, std::string_view format = {}) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return {value};
    } else if constexpr (std::signed_integral<T>) {
        const auto bits = static_cast<std::uint64_t>(value);
        return Detail::FormatInteger(value < 0, value < 0 ? 0 - bits : bits, format);
    } else if constexpr (std::integral<T>) {
        return Detail::FormatInteger(false, value, format);
    } else if constexpr (std::floating_point<T>) {
        return Detail::FormatReal(value, format);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "Declare the enumeration with NAMED_ENUM");
        return EnumName(value);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { value.ToString(format); }) {
        return format.empty() ? value.ToString() : value.ToString(format);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        return value ? Base::ToString(*value, format) : std::string();
    }
}

/// A reference to one argument of a pattern.
class FormatArgument {
public:
    template <class T>
    explicit FormatArgument(const T& value)
        : _value(&value), _write([](const void* erased, std::string_view format) {
              return Base::ToString(*static_cast<const T*>(erased), format);
          }) {}

    std::string Write(std::string_view format) const { return _write(_value, format); }

private:
    const void* _value;
    std::string (*_write)(const void*, std::string_view);
};

/// `Format` for a list of arguments that is only known at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the "{index[,width][:format]}" items of a pattern; "{{" and "}}" are braces, and a negative width aligns left.
/// Throws `FormatException` for a malformed pattern, so a pattern must never come from outside.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArgument> arguments{FormatArgument(args)...};
    return FormatList(pattern, arguments);
}

/// The texts of the items, with a separator between them.
template <class Items>
std::string Join(std::string_view separator, const Items& items) {
    std::string text;
    std::string_view before;
    for (const auto& item : items) {
        text.append(before).append(Base::ToString(item));
        before = separator;
    }
    return text;
}

}  // namespace Base
