/*
 * Small helpers for picking random items, appending a range and testing for a match.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

#include "base/Random.h"
#include "game/foundation/Namespaces.h"

namespace Skerrow::Helpers::CollectionUtils {

/// The default value for an empty list.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetRandom(const List& list) {
    if (std::empty(list)) return {};
    // Relies on an exclusive upper bound: for three items the index has to be 0, 1 or 2.
    return list[Base::Random::Range(0, static_cast<int>(std::size(list)))];
}

/// The default value for an empty list.
template <class T>
T GetAndRemoveRandom(std::vector<T>& list) {
    if (list.empty()) return {};
    const auto chosen = list.begin() + Base::Random::Range(0, static_cast<int>(list.size()));
    // Moved out first, since erasing shifts the later items down over this place.
    T item = std::move(*chosen);
    list.erase(chosen);
    return item;
}

// Inserting at the end appends to a vector in order, while a std::set sorts the items and drops
// duplicates.
template <class Collection, class Range>
void AddCollectionRange(Collection& collection, const Range& range) {
    std::ranges::copy(range, std::inserter(collection, collection.end()));
}

template <class Range, class Predicate>
bool Exists(const Range& sequence, Predicate predicate) {
    return std::ranges::any_of(sequence, std::move(predicate));
}

}  // namespace Skerrow::Helpers::CollectionUtils
