#pragma once

#include <utility>
#include <vector>

namespace Korvane::Core::Util {

/// Pairs in the order in which they were added; a key may occur more than once.
template <class TKey, class TValue>
struct KeyValueList : std::vector<std::pair<TKey, TValue>> {
    using std::vector<std::pair<TKey, TValue>>::vector;

    void Add(TKey key, TValue value) { this->emplace_back(std::move(key), std::move(value)); }
};

}  // namespace Korvane::Core::Util
