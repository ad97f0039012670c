#pragma once

#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8. A byte that is not valid UTF-8 reads as one replacement character.
namespace Base {

constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Takes the first code point off a text that is not empty.
char32_t TakeCodePoint(std::string_view& text);

/// A surrogate or a number beyond Unicode is written as the replacement character.
void AppendCodePoint(std::string& text, char32_t codePoint);

[[nodiscard]] std::size_t CodePointCount(std::string_view text);

/// The first `count` code points, or the whole text if it is shorter.
[[nodiscard]] std::string_view FirstCodePoints(std::string_view text, std::size_t count);

[[nodiscard]] std::string ToUpper(std::string_view text);

/// How much of one text from outside a log line takes.
constexpr std::size_t MaxLoggedTextBytes = 512;

/// The text, or when it is longer than `most` bytes as much of it as fits without ending inside a code point,
/// followed by its whole length, as in "... (600 bytes)".
[[nodiscard]] std::string CutWithLength(std::string_view text, std::size_t most);

/// Text from outside made safe for one line of a log: control bytes and the marks that turn the direction of text
/// become \n, \r, \t or \xNN, and a backslash doubles, so that no such text can start a line, send a terminal
/// escape or disguise what follows it. A text longer than `MaxLoggedTextBytes` is cut, and its length noted.
[[nodiscard]] std::string EscapeControls(std::string_view text);
[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] bool EqualsIgnoreCase(std::string_view left, std::string_view right);

/// Without the ASCII white space at both ends.
[[nodiscard]] std::string_view Trim(std::string_view text);

/// Empty, or nothing but ASCII white space.
[[nodiscard]] bool IsBlank(std::string_view text);

[[nodiscard]] bool Contains(std::string_view text, std::string_view piece);

/// Empty pieces are kept, so there is always one more piece than separators.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator);

[[nodiscard]] std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace Base
