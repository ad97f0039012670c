/*
 * Builds the name table of an enum from the source text of its member list, and looks names and
 * values up in it.
 */
#include "base/Enum.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"

namespace Base::Detail {

// The names are views into `declaration`, which must outlive the table. "A, B = 5, C" gives 0, 5
// and 6.
std::span<const EnumMember> ReadEnumDeclaration(std::string_view declaration) {
    const std::vector<std::string_view> entries = Split(declaration, ',');
    // Never freed, so that names can still be written while statics are destroyed.
    auto* members = new EnumMember[entries.size()];
    std::size_t count = 0;
    int next = 0;
    for (const std::string_view entry : entries) {
        if (IsBlank(entry)) continue;
        const std::vector<std::string_view> sides = Split(entry, '=');
        if (sides.size() > 1) next = ParseNumber<int>(sides[1]).value();
        members[count++] = {Trim(sides[0]), next};
        // The sum is a double, so a member equal to the largest int does not overflow here.
        next = TruncateToInt(next + 1.0);
    }
    return {members, count};
}

std::string EnumName(std::span<const EnumMember> members, int value) {
    const auto found = std::find_if(members.begin(), members.end(), [&](auto member) { return member.Value == value; });
    return found != members.end() ? std::string(found->Name) : std::to_string(value);
}

std::optional<int> ParseEnum(std::span<const EnumMember> members, std::string_view text, bool ignoreCase) {
    text = Trim(text);
    for (const auto& [name, value] : members) {
        if (ignoreCase ? EqualsIgnoreCase(name, text) : name == text) return value;
    }
    // Text that names no member may still be a number, even one that no member has.
    return ParseNumber<int>(text);
}

}  // namespace Base::Detail
