#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>

namespace Korvane::Kdk::Services::Common {

/// Aids for data classes that compare themselves by content.
class DataObject {
protected:
    ~DataObject() = default;

    /// To the left.
    static std::uint32_t RotateBits(std::uint32_t value, int count) { return std::rotl(value, count); }

    template <class Sequence, class Compare = std::ranges::equal_to>
    static bool SequenceEqual(const Sequence& a, const Sequence& b, Compare compare = {}) {
        return std::ranges::equal(a, b, compare);
    }

    /// Either may be missing.
    template <class Dictionary>
    static bool DictionaryEqual(const Dictionary* a, const Dictionary* b) {
        return a == b || (a && b && *a == *b);
    }
};

}  // namespace Korvane::Kdk::Services::Common
