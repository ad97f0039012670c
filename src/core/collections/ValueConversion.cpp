#include "core/collections/ValueConversion.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <variant>

#include "base/Format.h"
#include "base/Numbers.h"
#include "core/util/StringUtil.h"

namespace Korvane::Core::Util::CollectionsUtil {
namespace {

template <class T>
std::optional<T> ParseText(const std::string& text) {
    if constexpr (std::same_as<T, bool>) {
        return StringUtil::TryParseBool(text);
    } else if constexpr (std::integral<T>) {
        return Base::ParseNumber<T>(text);
    } else {
        const auto number = StringUtil::TryParseReal(text, !std::same_as<T, Decimal>);
        if (!number || std::abs(*number) > std::numeric_limits<T>::max()) return std::nullopt;
        return static_cast<T>(*number);
    }
}

template <std::integral Integer, class Number>
Integer Narrow(Number number) {
    if constexpr (std::integral<Number>) {
        if (std::in_range<Integer>(number)) return static_cast<Integer>(number);
    } else {
        // The lower limit is a power of two, and so exact as a double, which the upper limit is not.
        constexpr auto Lowest = static_cast<double>(std::numeric_limits<Integer>::min());
        const double rounded = std::nearbyint(number);
        if (rounded >= Lowest && rounded < -Lowest) return static_cast<Integer>(rounded);
    }
    throw Base::OverflowException(Base::Format("{0} is out of range.", number));
}

template <class T>
struct Converter {
    T operator()(std::nullptr_t) const { return {}; }
    T operator()(bool flag) const { return flag; }

    template <class Number>
    requires std::is_arithmetic_v<Number> T operator()(Number number) const {
        if constexpr (std::same_as<T, bool>) {
            return number != 0;
        } else if constexpr (std::integral<T>) {
            return Narrow<T>(number);
        } else {
            return static_cast<T>(number);
        }
    }

    T operator()(const std::string& text) const {
        if (const std::optional<T> parsed = ParseText<T>(text)) return *parsed;
        throw Base::FormatException(Base::Format("'{0}' cannot be read as {1}.", text, Base::TypeName<T>()));
    }

    T operator()(const Base::List&) const { throw Base::InvalidCastException("A list is not a scalar."); }
    T operator()(const Base::Dictionary&) const { throw Base::InvalidCastException("A dictionary is not a scalar."); }
};

}  // namespace

template <Scalar T>
T ConvertScalar(const Base::Value& value) {
    if constexpr (std::same_as<T, std::string>) {
        return value.ToString();
    } else {
        return std::visit(Converter<T>(), value.Content());
    }
}

template std::int32_t ConvertScalar(const Base::Value&);
template std::int64_t ConvertScalar(const Base::Value&);
template float ConvertScalar(const Base::Value&);
template double ConvertScalar(const Base::Value&);
template Decimal ConvertScalar(const Base::Value&);
template bool ConvertScalar(const Base::Value&);
template std::string ConvertScalar(const Base::Value&);

std::string_view TypeNameOf(const Base::Value& value) {
    static constexpr std::array Names = {"Null",   "Boolean", "Int64", "Single",
                                         "Double", "String",  "List",  "Dictionary"};
    static_assert(Names.size() == std::variant_size_v<Base::Value::Variant>);
    return Names[value.Content().index()];
}

}  // namespace Korvane::Core::Util::CollectionsUtil
