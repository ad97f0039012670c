/*
 * Holds one of two alternatives in a variant and tells them apart by position, not by type, so
 * both may be the same type. Factories and converting constructors all go through the private
 * constructor, which takes the side as a tag. Text and hash are then produced through Match.
 */
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <utility>
#include <variant>

#include "core/util/StringUtil.h"

namespace Korvane::Core::Util {

/// Exactly one of two alternatives, which may be of the same type.
template <class TLeft, class TRight>
class Either {
public:
    Either(TLeft left) requires(!std::same_as<TLeft, TRight>) : Either(std::in_place_index<0>, std::move(left)) {}
    // Being a template keeps this constructor distinct from the one above when both types are
    // equal; otherwise the class would declare the same constructor twice. When an argument
    // converts equally well to both sides, the non-template one wins, so the left is chosen.
    template <class = void>
    Either(TRight right) requires(!std::same_as<TLeft, TRight>) : Either(std::in_place_index<1>, std::move(right)) {}

    static Either Left(TLeft left) { return {std::in_place_index<0>, std::move(left)}; }
    static Either Right(TRight right) { return {std::in_place_index<1>, std::move(right)}; }

    bool IsLeft() const { return _value.index() == 0; }

    /// Calls the function of the side that is held, and gives what it returns.
    auto Match(auto onLeft, auto onRight) const {
        // The two functions must return types with a common type, since one conditional expression
        // yields the result.
        return IsLeft() ? onLeft(std::get<0>(_value)) : onRight(std::get<1>(_value));
    }

    std::string ToString() const {
        const auto text = [](const auto& value) { return StringUtil::ToStringInvariant(value); };
        return Base::Format(IsLeft() ? "Either(Left({0}))" : "Either(Right({0}))", Match(text, text));
    }

    bool operator==(const Either&) const = default;

private:
    template <std::size_t Side, class T>
    Either(std::in_place_index_t<Side> side, T value) : _value(side, std::move(value)) {}

    std::variant<TLeft, TRight> _value;
};

}  // namespace Korvane::Core::Util

template <class TLeft, class TRight>
struct std::hash<Korvane::Core::Util::Either<TLeft, TRight>> {
    std::size_t operator()(const Korvane::Core::Util::Either<TLeft, TRight>& either) const {
        // The side is not mixed in: Left(5) and Right(5) of an Either of two ints hash alike,
        // though they compare unequal.
        return either.Match(std::hash<TLeft>(), std::hash<TRight>());
    }
};
