#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>

#include "core/util/StringUtil.h"

namespace Korvane::Core::Util {

/// A value that may be absent, which is also a sequence of one element or none.
template <class T>
class Option {
public:
    Option() = default;

    /// Set even when the value is a null pointer.
    static Option Some(T value) { return Option(std::move(value)); }
    static Option None() { return {}; }
    /// Unset when the value is a null pointer.
    static Option Create(T value) {
        if constexpr (std::is_pointer_v<T> || requires { typename T::element_type; }) {
            if (!value) return None();
        }
        return Some(std::move(value));
    }

    bool IsSet() const { return _value.has_value(); }
    bool IsEmpty() const { return !IsSet(); }

    /// The default value when unset.
    T Value() const { return ValueOrDefault(); }
    T ValueOrDefault() const { return ValueOrElse(T{}); }
    T ValueOrElse(T fallback) const { return _value.value_or(std::move(fallback)); }

    template <class Mapper>
    auto Map(Mapper mapper) const {
        using Mapped = Option<std::decay_t<std::invoke_result_t<Mapper&, const T&>>>;
        return _value ? Mapped::Some(std::invoke(mapper, *_value)) : Mapped::None();
    }

    template <class Mapper>
    auto FlatMap(Mapper mapper) const {
        return _value ? std::invoke(mapper, *_value) : std::invoke_result_t<Mapper&, const T&>::None();
    }

    /// What the map holds under this value.
    template <class Dictionary>
    auto FlatLookup(const Dictionary& dictionary) const {
        using Found = Option<typename Dictionary::mapped_type>;
        const auto entry = _value ? dictionary.find(*_value) : dictionary.end();
        return entry == dictionary.end() ? Found::None() : Found::Some(entry->second);
    }

    Option Filter(std::predicate<const T&> auto predicate) const { return Exists(predicate) ? *this : None(); }
    bool Exists(std::predicate<const T&> auto predicate) const { return _value && predicate(*_value); }
    bool Contains(std::predicate<const T&> auto predicate) const { return Exists(predicate); }
    bool Contains(const T& expectedValue) const { return _value == expectedValue; }

    const T* begin() const { return _value ? &*_value : nullptr; }
    const T* end() const { return _value ? &*_value + 1 : nullptr; }

    std::string ToString() const {
        return _value ? Base::Format("Some({0})", StringUtil::ToStringInvariant(*_value)) : "None";
    }

    bool operator==(const Option&) const = default;

private:
    explicit Option(T value) : _value(std::move(value)) {}

    std::optional<T> _value;
};

/// Sequences of options. The views are lazy and refer to their input.
namespace OptionExtensions {

/// The values of the options that are set.
auto Flatten(const std::ranges::range auto& options) {
    return options | std::views::join;
}

/// The pairs of key and value of the entries whose option is set.
auto FlattenValues(const std::ranges::range auto& data) {
    return data | std::views::filter([](const auto& entry) { return entry.second.IsSet(); }) |
           std::views::transform([](const auto& entry) { return std::pair(entry.first, *entry.second.begin()); });
}

template <std::ranges::range Collection>
auto FirstOption(Collection&& collection) {
    using First = Option<std::ranges::range_value_t<Collection>>;
    const auto first = std::ranges::begin(collection);
    return first == std::ranges::end(collection) ? First::None() : First::Create(*first);
}

}  // namespace OptionExtensions
}  // namespace Korvane::Core::Util

template <class T>
struct std::hash<Korvane::Core::Util::Option<T>> {
    std::size_t operator()(const Korvane::Core::Util::Option<T>& option) const {
        return option.IsSet() ? std::hash<T>{}(*option.begin()) : 0;
    }
};
