/*
 * Fills patterns such as "{0,-8:F2}" with arguments. `FormatList` copies the plain text and hands
 * what stands between braces to `FormatItem`, which picks the argument, lets it write itself in
 * the given format and pads the result. The number formatters below share one scheme, a letter
 * followed by an optional digit count. Whatever cannot be read ends in a `FormatException`.
 */
#include "base/Format.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include <fmt/core.h>

#include "base/Exception.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace Base {
namespace {

[[noreturn]] void Refuse(std::string_view pattern) {
    throw FormatException("Malformed format: " + std::string(pattern));
}

// Reads the count after the format letter: "F3" gives 3, and a lone "F" gives the fallback.
// Parsing as a byte limits it to 255.
int Precision(std::string_view format, int fallback) {
    if (format.size() < 2) return fallback;
    const auto digits = ParseNumber<std::uint8_t>(format.substr(1));
    if (!digits) Refuse(format);
    return *digits;
}

std::string WithThousands(std::string number) {
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Works from the decimal point, or the end, towards the front, so an insertion does not shift
    // the places still to come. "-1234567.5" gets commas at 5 and then 2, giving "-1,234,567.5";
    // "-123.5" gets none.
    for (std::size_t end = std::min(number.find('.'), number.size()); end > firstDigit + 3; end -= 3) {
        number.insert(end - 3, 1, ',');
    }
    return number;
}

template <class Real>
std::string FormatFloating(Real value, std::string_view format, int generalDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) value = 0;  // Drops the sign of a negative zero.
    switch (format.empty() ? 'G' : format.front()) {
        case 'G': return fmt::format("{:.{}G}", value, Precision(format, generalDigits));
        case 'F': return fmt::format("{:.{}f}", value, Precision(format, 2));
        case 'N': return WithThousands(fmt::format("{:.{}f}", value, Precision(format, 2)));
        // This is the shortest text that reads back as the same value; upper case turns "1e+20"
        // into "1E+20".
        case 'R': return ToUpper(fmt::format("{}", value));
        default: Refuse(format);
    }
}

/// The text before the first `separator`, and the text after it.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

std::string FormatItem(std::string_view item, std::span<const FormatArgument> arguments) {
    // The colon is cut first, so a comma after it belongs to the format and not to the width.
    const auto [placement, format] = Cut(item, ':');
    const auto [indexText, widthText] = Cut(placement, ',');
    const auto index = ParseNumber<std::size_t>(indexText);
    const auto width = widthText.empty() ? 0 : ParseNumber<std::int16_t>(widthText);
    if (!index || *index >= arguments.size() || !width) Refuse(item);

    std::string text = arguments[*index].Write(format);
    if (*width == 0) return text;
    // Width counts code points, not bytes, and text that is already wider is left whole. A
    // negative width puts the padding on the right: -8 with "3.14" appends four spaces.
    const std::string padding(std::max(0, std::abs(*width) - static_cast<int>(CodePointCount(text))), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

// Taking the sign apart from the magnitude leaves room for the lowest 64-bit value. Zeros pad the
// digits alone, so -5 as "D3" is "-005".
std::string Detail::FormatInteger(bool negative, std::uint64_t magnitude, std::string_view format) {
    const std::string sign = negative ? "-" : "";
    const char kind = format.empty() ? 'D' : format.front();
    switch (kind) {
        case 'D': return sign + fmt::format("{:0{}}", magnitude, Precision(format, 1));
        case 'X': return sign + fmt::format("{:0{}X}", magnitude, Precision(format, 1));
        case 'x': return sign + fmt::format("{:0{}x}", magnitude, Precision(format, 1));
        case 'F':
        case 'N': {
            const int decimals = Precision(format, 2);
            const std::string number = sign + std::to_string(magnitude) + (decimals > 0 ? "." : "");
            // The zeros are added after grouping: 1234 as "N2" goes from "1234." to "1,234." and
            // then "1,234.00".
            return (kind == 'N' ? WithThousands(number) : number) + std::string(decimals, '0');
        }
        default: Refuse(format);
    }
}

std::string Detail::FormatReal(float value, std::string_view format) {
    return FormatFloating(value, format, 7);
}

std::string Detail::FormatReal(double value, std::string_view format) {
    return FormatFloating(value, format, 15);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::string_view rest = pattern;;) {
        const std::size_t brace = rest.find_first_of("{}");
        text += rest.substr(0, brace);
        if (brace == std::string_view::npos) return text;
        rest.remove_prefix(brace);

        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const std::size_t end = rest.find('}');
        // An end of 0 means a single "}" with no item open.
        if (end == 0 || end == std::string_view::npos) Refuse(pattern);
        text += FormatItem(rest.substr(1, end - 1), arguments);
        rest.remove_prefix(end + 1);
    }
}

}  // namespace Base
