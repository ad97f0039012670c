/*
 * Decodes, maps, cuts, splits and escapes UTF-8 text. Mapping and counting read code points
 * through TakeCodePoint, which yields a replacement character for malformed input, while trimming,
 * searching and splitting work on bytes. Trim, Split and FirstCodePoints return views into the
 * caller's text, which must outlive them.
 */
#include "base/Text.h"

#include <utf8proc.h>

namespace Base {
namespace {

std::string MapCodePoints(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string mapped;
    // Only a first guess: a mapped code point can take more or fewer bytes than the one it
    // replaces.
    mapped.reserve(text.size());
    while (!text.empty()) AppendCodePoint(mapped, map(static_cast<utf8proc_int32_t>(TakeCodePoint(text))));
    return mapped;
}

}  // namespace

// Removes the first code point from the text and returns it. The text must not be empty, as at
// least one byte is removed.
char32_t TakeCodePoint(std::string_view& text) {
    utf8proc_int32_t codePoint = 0;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const utf8proc_ssize_t length = utf8proc_iterate(bytes, std::ssize(text), &codePoint);
    // Malformed input costs one byte at a time, so the bytes FF 41 give a replacement character
    // and then "A", and a loop over the text still ends.
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? codePoint : ReplacementCharacter;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    auto value = static_cast<utf8proc_int32_t>(codePoint);
    // Surrogates and values above U+10FFFF have no valid UTF-8 form.
    if (!utf8proc_codepoint_valid(value)) value = ReplacementCharacter;
    utf8proc_uint8_t bytes[4];
    text.append(reinterpret_cast<const char*>(bytes), utf8proc_encode_char(value, bytes));
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) TakeCodePoint(text);
    return count;
}

std::string_view FirstCodePoints(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCodePoint(rest);
    // What was consumed is the difference in length; a count beyond the end gives the whole text.
    return text.substr(0, text.size() - rest.size());
}

std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, utf8proc_tolower);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    // Each code point maps to exactly one other, so texts with different numbers of code points
    // never match.
    return ToUpper(left) == ToUpper(right);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    // For text of blanks only, the search gives npos, and npos + 1 wraps to 0, which leaves an
    // empty view.
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    return text.empty() ? text : text.substr(text.find_first_not_of(blanks));
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.push_back(text.substr(0, at));
    }
    // The rest is added even when empty, so "a,,b," gives "a", "", "b" and "", and an empty text
    // gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty piece is found at position 0 every time, so the loop below would never end.
    if (from.empty()) return std::string(text);
    std::string replaced;
    // Matches are taken from the left and inserted text is not searched again: replacing "aa" with
    // "b" in "aaa" gives "ba".
    for (std::size_t at; (at = text.find(from)) != std::string_view::npos; text.remove_prefix(at + from.size())) {
        replaced.append(text.substr(0, at)).append(to);
    }
    return replaced.append(text);
}

std::string CutWithLength(std::string_view text, std::size_t most) {
    if (text.size() <= most) return std::string(text);
    // With a limit of 2, "aé" has 3 bytes and byte 2 is a continuation, so the cut moves back to 1
    // and gives "a... (3 bytes)". The note comes on top of the limit.
    std::size_t cut = most;
    // Not inside a code point: its continuation bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::string EscapeControls(std::string_view text) {
    constexpr char Digits[] = "0123456789ABCDEF";
    const auto escapeByte = [&](std::string& escaped, unsigned char byte) {
        escaped += {'\\', 'x', Digits[byte >> 4], Digits[byte & 0xF]};
    };
    // U+202A to U+202E and U+2066 to U+2069 turn the text that follows them around, in a terminal as in a viewer.
    const auto isDirectionControl = [&](std::size_t i) {
        // Both ranges encode to three bytes that start with E2; U+202E, for example, is E2 80 AE.
        // The length check keeps the reads below inside the text.
        if (i + 2 >= text.size() || static_cast<unsigned char>(text[i]) != 0xE2) return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        const auto third = static_cast<unsigned char>(text[i + 2]);
        return (second == 0x80 && third >= 0xAA && third <= 0xAE) || (second == 0x81 && third >= 0xA6 && third <= 0xA9);
    };
    // The note of a cut text's length has nothing in it to escape.
    const std::string kept = CutWithLength(text, MaxLoggedTextBytes);
    // From here the view points into kept, which has to stay alive until the loop ends.
    text = kept;
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isDirectionControl(i)) {
            for (int k = 0; k < 3; ++k) escapeByte(escaped, static_cast<unsigned char>(text[i + k]));
            // The loop's own step skips the third byte.
            i += 2;
            continue;
        }
        const char character = text[i];
        const auto byte = static_cast<unsigned char>(character);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        switch (character) {
            // Doubled so that a backslash in the input cannot be mistaken for the start of an
            // escape written here.
            case '\\': escaped += "\\\\"; break;
            case '\n': escaped += "\\n"; break;
            case '\r': escaped += "\\r"; break;
            case '\t': escaped += "\\t"; break;
            default:
                if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
                    // The second set of controls, U+0080 to U+009F, which a terminal obeys as well (U+009B starts an
                    // escape sequence).
                    escapeByte(escaped, byte);
                    escapeByte(escaped, next);
                    ++i;
                } else if (byte >= ' ' && byte != 0x7F) {
                    // Bytes from 0x80 up pass unchanged, which keeps other UTF-8 text readable.
                    escaped += character;
                } else {
                    // Left over are the controls below the space and 0x7F; 0x1B, for example,
                    // becomes "\x1B".
                    escapeByte(escaped, byte);
                }
        }
    }
    return escaped;
}

}  // namespace Base
