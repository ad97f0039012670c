#pragma once

#include <concepts>
#include <iterator>
#include <optional>
#include <string_view>
#include <type_traits>

#include "base/Value.h"

// The shapes by which printers and serializers tell how to write a value.
namespace Korvane::Core::Util {

template <class T>
concept Nothing = std::is_null_pointer_v<T> || std::same_as<T, std::nullopt_t>;

template <class T>
concept TextLike = std::convertible_to<const T&, std::string_view>;

template <class T>
concept MapLike = std::same_as<T, Base::Dictionary> || requires {
    typename T::mapped_type;
};

template <class T>
concept SequenceLike = !TextLike<T> && !MapLike<T> && requires(const T& value) {
    std::begin(value) != std::end(value);
};

/// A pointer or an optional.
template <class T>
concept Nullable = !TextLike<T> && requires(const T& value) {
    static_cast<bool>(value), *value;
};

}  // namespace Korvane::Core::Util
