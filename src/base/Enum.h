#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose names are known at run time: `NAMED_ENUM(Suit, Clubs = 100, Diamonds = 200);`.
/// A value, where one is given, is a decimal literal.
#define NAMED_ENUM(Name, ...) DETAIL_NAMED_ENUM(inline, Name, __VA_ARGS__)

/// The same inside a class.
#define NESTED_NAMED_ENUM(Name, ...) DETAIL_NAMED_ENUM(friend, Name, __VA_ARGS__)

#define DETAIL_NAMED_ENUM(linkage, Name, ...)                    \
    enum class Name;                                             \
    [[maybe_unused]] linkage const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                     \
    }                                                            \
    enum class Name { __VA_ARGS__ }

namespace Base {

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

struct EnumMember {
    std::string_view Name;
    int Value = 0;
};

namespace Detail {
std::span<const EnumMember> ReadEnumDeclaration(std::string_view declaration);
std::string EnumName(std::span<const EnumMember> members, int value);
std::optional<int> ParseEnum(std::span<const EnumMember> members, std::string_view text, bool ignoreCase);
}  // namespace Detail

/// The members in the order of their declaration.
template <NamedEnum E>
std::span<const EnumMember> EnumMembers() {
    static const auto members = Detail::ReadEnumDeclaration(EnumDeclaration(E{}));
    return members;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumMember& member : EnumMembers<E>()) values.push_back(static_cast<E>(member.Value));
    return values;
}

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return Detail::EnumName(EnumMembers<E>(), static_cast<int>(value));
}

/// Reads a name or any number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
    const auto value = Detail::ParseEnum(EnumMembers<E>(), text, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace Base
