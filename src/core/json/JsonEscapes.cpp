#include "core/json/JsonEscapes.h"

#include "base/Format.h"
#include "base/Text.h"

namespace Korvane::Core::JsonUtil::Escapes {
namespace {

// The solidus comes last: it is read when escaped, but written as it is.
constexpr std::string_view Letters = "\"\\bfnrt/";
// Runs parallel to Letters: an index found in one string is used in the other, so both must keep
// the same order and length.
constexpr std::string_view Characters = "\"\\\b\f\n\r\t/";

constexpr char16_t FirstHighSurrogate = 0xD800;
constexpr char16_t FirstLowSurrogate = 0xDC00;
constexpr char32_t SurrogateCount = 0x400;
constexpr char32_t FirstPairedCodePoint = 0x10000;

bool IsSurrogate(char16_t unit, char16_t first) {
    return unit >= first && unit < first + SurrogateCount;
}

// Above U+FFFF the offset is split into ten high and ten low bits: U+1F600 leaves 0xF600, whose
// quotient 0x3D and remainder 0x200 give D83D and DE00.
std::u16string ToUnits(char32_t codePoint) {
    if (codePoint < FirstPairedCodePoint) return {static_cast<char16_t>(codePoint)};
    const char32_t offset = codePoint - FirstPairedCodePoint;
    return {static_cast<char16_t>(FirstHighSurrogate + offset / SurrogateCount),
            static_cast<char16_t>(FirstLowSurrogate + offset % SurrogateCount)};
}

std::optional<char> LetterOf(char32_t codePoint) {
    // The backslash is the greatest entry in Characters. Without this bound the cast to char could
    // cut a larger code point down to a match, as U+0122 to a quote.
    if (codePoint > '\\' || codePoint == '/') return std::nullopt;
    const std::size_t index = Characters.find(static_cast<char>(codePoint));
    return index == std::string_view::npos ? std::nullopt : std::optional(Letters[index]);
}

void AppendQuoted(std::string& output, std::string_view text, bool (*needsEscape)(char32_t), std::string_view format) {
    output += '"';
    while (!text.empty()) {
        const char32_t codePoint = Base::TakeCodePoint(text);
        // Short escapes come first, since the quote and the backslash need one although neither
        // needsEscape test selects them.
        if (const std::optional<char> letter = LetterOf(codePoint)) {
            output += {'\\', *letter};
        } else if (needsEscape(codePoint)) {
            for (const char16_t unit : ToUnits(codePoint)) output += Base::Format(format, static_cast<int>(unit));
        } else {
            Base::AppendCodePoint(output, codePoint);
        }
    }
    output += '"';
}

}  // namespace

std::optional<char> CharacterOf(char letter) {
    const std::size_t index = Letters.find(letter);
    return index == std::string_view::npos ? std::nullopt : std::optional(Characters[index]);
}

std::optional<int> HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return std::nullopt;
}

std::optional<char16_t> ParseUnit(std::string_view digits) {
    int unit = 0;
    for (const char digit : digits) {
        const std::optional<int> value = HexDigit(digit);
        if (!value) return std::nullopt;
        unit = unit * 16 + *value;
    }
    // The cast keeps 16 bits, hence the limit of four digits; an empty text gives 0.
    return static_cast<char16_t>(unit);
}

bool IsHighSurrogate(char16_t unit) {
    return IsSurrogate(unit, FirstHighSurrogate);
}

std::optional<char32_t> JoinSurrogates(char16_t high, char16_t low) {
    if (!IsHighSurrogate(high) || !IsSurrogate(low, FirstLowSurrogate)) return std::nullopt;
    return FirstPairedCodePoint + (high - FirstHighSurrogate) * SurrogateCount + (low - FirstLowSurrogate);
}

void AppendAscii(std::string& output, std::string_view text) {
    const auto needsEscape = [](char32_t codePoint) { return codePoint < ' ' || codePoint > '~'; };
    AppendQuoted(output, text, needsEscape, "\\u{0:x4}");
}

void AppendUnicode(std::string& output, std::string_view text) {
    const auto isControl = [](char32_t codePoint) { return codePoint < ' ' || (codePoint > '~' && codePoint < 0xA0); };
    AppendQuoted(output, text, isControl, "\\u{0:X4}");
}

}  // namespace Korvane::Core::JsonUtil::Escapes
