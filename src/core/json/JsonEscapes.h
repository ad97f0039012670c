#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What the readers and writers share about escape sequences.
namespace Korvane::Core::JsonUtil::Escapes {

/// The character that a backslash and this letter stand for; none for 'u' and for unknown letters.
std::optional<char> CharacterOf(char letter);

/// The number of digits in a "\u" escape.
inline constexpr std::size_t UnitDigits = 4;

std::optional<int> HexDigit(char digit);

/// The UTF-16 unit that up to four hexadecimal digits spell.
std::optional<char16_t> ParseUnit(std::string_view digits);

bool IsHighSurrogate(char16_t unit);

/// None unless the two units are a surrogate pair. Half a pair has no UTF-8 form, and is read as U+FFFD.
std::optional<char32_t> JoinSurrogates(char16_t high, char16_t low);

/// Appends the text in quotes, with everything but printable ASCII escaped in lower-case hexadecimal.
void AppendAscii(std::string& output, std::string_view text);

/// Appends the text in quotes, with only control characters escaped, in upper-case hexadecimal.
void AppendUnicode(std::string& output, std::string_view text);

}  // namespace Korvane::Core::JsonUtil::Escapes
