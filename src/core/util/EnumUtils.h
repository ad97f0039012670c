#pragma once

#include <algorithm>
#include <bit>
#include <vector>

#include "base/Enum.h"
#include "base/Exception.h"

/// Takes flag enumerations apart, in ascending order. One that declares a negative value throws.
namespace Korvane::Core::Util::EnumUtils {

namespace Detail {

template <Base::NamedEnum Flags>
std::vector<Flags> Declared(bool includeUnions) {
    std::vector<Flags> flags = Base::EnumValues<Flags>();
    std::ranges::sort(flags);
    if (flags.front() < Flags{}) throw Base::OverflowException("A flag cannot be negative.");
    if (!includeUnions) std::erase_if(flags, [](Flags flag) { return std::popcount(static_cast<unsigned>(flag)) > 1; });
    return flags;
}

}  // namespace Detail

/// The declared values that are zero or a single bit; only the type of the argument counts.
template <Base::NamedEnum Flags>
std::vector<Flags> GetFlagsIndividual(Flags) {
    return Detail::Declared<Flags>(false);
}

/// The declared values whose bits are all set in `value`.
template <Base::NamedEnum Flags>
std::vector<Flags> GetFlags(Flags value, bool includeZero, bool includeUnions) {
    std::vector<Flags> flags = Detail::Declared<Flags>(includeUnions);
    std::erase_if(flags, [&](Flags flag) {
        const auto bits = static_cast<unsigned>(flag);
        return bits == 0 ? !includeZero : (bits & ~static_cast<unsigned>(value)) != 0;
    });
    return flags;
}

}  // namespace Korvane::Core::Util::EnumUtils
