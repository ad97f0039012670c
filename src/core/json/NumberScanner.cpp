#include "core/json/NumberScanner.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Korvane::Core::JsonUtil {
namespace {

constexpr int SmallestTabledExponent = -128;
constexpr std::int64_t ExponentLimit = 1'000'000'000;

double Exp10(std::int64_t exponent) {
    static const auto powers = [] {
        std::array<double, 256> table{};
        for (int index = 0; index < std::ssize(table); ++index) {
            table[index] = std::pow(10.0, index + SmallestTabledExponent);
        }
        return table;
    }();
    const std::int64_t index = exponent - SmallestTabledExponent;
    return index >= 0 && index < std::ssize(powers) ? powers[index] : std::pow(10.0, static_cast<double>(exponent));
}

/// A position in the text that reads as the end once it is past it.
struct Cursor {
    bool Take(char wanted) {
        if (Position == Text.size() || Text[Position] != wanted) return false;
        ++Position;
        return true;
    }

    /// Calls `take` with each digit of the run at the position, and returns their count.
    template <class Consumer>
    std::int64_t TakeDigits(Consumer take) {
        const std::size_t start = Position;
        while (Position < Text.size() && Text[Position] >= '0' && Text[Position] <= '9') take(Text[Position++] - '0');
        return static_cast<std::int64_t>(Position - start);
    }

    std::string_view Text;
    std::size_t Position = 0;
};

std::int64_t TakeExponent(Cursor& cursor) {
    if (!cursor.Take('e') && !cursor.Take('E')) return 0;
    const bool negative = cursor.Take('-');
    if (!negative) cursor.Take('+');
    std::int64_t exponent = 0;
    cursor.TakeDigits([&](int digit) { exponent = std::min(exponent * 10 + digit, ExponentLimit); });
    return negative ? -exponent : exponent;
}

/// For numbers whose digits or power of ten leave the range of a double although their product may not.
double ParseExtreme(std::string_view digits, std::int64_t exponent) {
    double value = exponent < 0 ? 0 : std::numeric_limits<double>::infinity();
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace

ScannedNumber ScanNumber(std::string_view text) {
    Cursor cursor{text};
    const bool negative = cursor.Take('-');
    const std::size_t start = cursor.Position;

    double mantissa = 0;
    const auto accumulate = [&](int digit) { mantissa = mantissa * 10 + digit; };
    cursor.TakeDigits(accumulate);
    const std::int64_t fractionDigits = cursor.Take('.') ? cursor.TakeDigits(accumulate) : 0;
    const std::int64_t exponent = TakeExponent(cursor) - fractionDigits;
    if (mantissa == 0) return {0, cursor.Position};

    const double power = exponent == 0 ? 1 : Exp10(exponent);
    double value = mantissa * power;
    if (!std::isnormal(power) || !std::isfinite(value)) {
        value = ParseExtreme(text.substr(start, cursor.Position - start), exponent);
    }
    return {negative ? -value : value, cursor.Position};
}

}  // namespace Korvane::Core::JsonUtil
