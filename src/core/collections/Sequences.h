#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Exception.h"
#include "core/values/Option.h"

/// Small helpers over any sequence or map.
namespace Korvane::Core::Util::CollectionsUtil {

bool IsEmpty(std::ranges::range auto&& sequence) {
    return std::ranges::begin(sequence) == std::ranges::end(sequence);
}

int CountElements(std::ranges::range auto&& sequence) {
    return static_cast<int>(std::ranges::distance(sequence));
}

bool SequenceEqual(std::ranges::range auto&& first, std::ranges::range auto&& second) {
    return std::ranges::equal(first, second);
}

/// Whether two maps hold the same entries, in whatever order.
bool SameContents(const auto& first, const auto& second) {
    return first.size() == second.size() && std::ranges::all_of(first, [&](const auto& entry) {
               const auto found = second.find(entry.first);
               return found != second.end() && found->second == entry.second;
           });
}

/// A view, not a copy: later changes show through.
template <class Map>
const Map& AsReadOnly(Map& map) {
    return map;
}

template <class Map, class Mapper, class Compare = std::less<>>
auto MapValues(const Map& source, Mapper mapper, Compare keyComparer = {}) {
    using Mapped = std::decay_t<std::invoke_result_t<Mapper&, const typename Map::mapped_type&>>;
    std::map<typename Map::key_type, Mapped, Compare> mapped(keyComparer);
    for (const auto& [key, value] : source) mapped.emplace(key, std::invoke(mapper, value));
    return mapped;
}

template <std::ranges::range Sequence>
auto ToArrayNoLinq(Sequence&& source) {
    std::vector<std::ranges::range_value_t<Sequence>> elements;
    std::ranges::copy(source, std::back_inserter(elements));
    return elements;
}

/// The earliest of the least elements.
template <std::ranges::forward_range Sequence, class Less = std::less<>>
auto MinNoLinq(Sequence&& source, Less less = {}) {
    using Minimum = Option<std::ranges::range_value_t<Sequence>>;
    const auto least = std::ranges::min_element(source, less);
    return least == std::ranges::end(source) ? Minimum::None() : Minimum::Some(*least);
}

/// A list must hold the whole range; any other sequence gives as much of it as it has.
template <std::ranges::range Sequence>
auto GetRange(Sequence&& sequence, std::size_t index, std::size_t count) {
    std::vector<std::ranges::range_value_t<Sequence>> elements;
    std::size_t position = 0;
    for (auto&& element : sequence) {
        if (position >= index && position - index < count) elements.push_back(element);
        ++position;
    }
    if (std::ranges::contiguous_range<Sequence> && (index > position || elements.size() < count)) {
        throw Base::ArgumentOutOfRangeException("The range reaches beyond the end of the list.");
    }
    return elements;
}

/// A sequence of just this value.
auto Yield(auto value) {
    return std::views::single(std::move(value));
}

}  // namespace Korvane::Core::Util::CollectionsUtil
