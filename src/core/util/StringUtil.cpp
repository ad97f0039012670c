/*
 * Turns text into numbers and booleans, giving the caller's default or an empty optional on
 * failure. ParseFloat normalises the currency sign and the number's sign, then passes the text to
 * TryParseReal. That checks the characters, strips separators and leaves the conversion to
 * Base::ParseNumber.
 */
#include "core/util/StringUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Numbers.h"

namespace Korvane::Core::Util::StringUtil {
namespace {

/// Moves a sign given by parentheses, or at the end, to the front.
std::string WithLeadingSign(std::string_view text) {
    if (text.starts_with('(') && text.ends_with(')')) {
        return std::string("-").append(Base::Trim(text.substr(1, text.size() - 2)));
    }
    if (text.ends_with('-') || text.ends_with('+')) {
        return std::string(1, text.back()).append(Base::Trim(text.substr(0, text.size() - 1)));
    }
    return std::string(text);
}

}  // namespace

int ParseInt(std::string_view text, int defaultValue) {
    return Base::ParseNumber<int>(text).value_or(defaultValue);
}

std::optional<bool> TryParseBool(std::string_view text) {
    text = Base::Trim(text);
    if (Base::EqualsIgnoreCase(text, "True")) return true;
    if (Base::EqualsIgnoreCase(text, "False")) return false;
    return std::nullopt;
}

bool ParseBool(std::string_view text, bool defaultValue) {
    return TryParseBool(text).value_or(defaultValue);
}

float ParseFloat(std::string_view text, float defaultValue) {
    const std::string withoutCurrency = Base::ReplaceAll(text, "¤", "");
    // The currency sign goes first, so "(¤1,234.50)" becomes "(1,234.50)", then "-1,234.50", and
    // is read as -1234.5.
    const auto value = TryParseReal(WithLeadingSign(Base::Trim(withoutCurrency)));
    // The range is tested before narrowing, because casting a value too large for a float is
    // undefined; "1e39" gives the default.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : defaultValue;
}

std::optional<long double> TryParseReal(std::string_view text, bool allowExponent) {
    std::string number(Base::Trim(text));
    // Letters are refused here, so words such as "inf" and "nan" never reach the number parser.
    if (number.find_first_not_of(allowExponent ? "0123456789+-.,eE" : "0123456789+-.,") != std::string::npos) {
        return std::nullopt;
    }
    const std::size_t wholeEnd = std::min(number.find_first_of(".eE"), number.size());
    const auto first = number.begin() + std::min(number.find_first_of("0123456789"), wholeEnd);
    const auto last = number.begin() + wholeEnd;
    // Only commas between the first digit and the point or exponent are dropped; one elsewhere
    // stays in the text.
    number.erase(std::remove(first, last, ','), last);
    return Base::ParseNumber<long double>(number);
}

}  // namespace Korvane::Core::Util::StringUtil
