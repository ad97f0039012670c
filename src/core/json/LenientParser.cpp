#include "core/json/LenientParser.h"

#include <charconv>
#include <string_view>

#include "base/Exception.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/json/JsonEscapes.h"
#include "core/json/JsonLimits.h"
#include "core/json/NumberScanner.h"

namespace Korvane::Core::JsonUtil {
namespace {

constexpr std::string_view Whitespace = " \t\n\r";
constexpr std::string_view WordBreaks = " \t\n\r{}[],:\"";

struct NestedTooDeep {};

bool IsOneOf(std::optional<char> byte, std::string_view bytes) {
    return byte && bytes.find(*byte) != std::string_view::npos;
}

/// None when the number is beyond the range of its type.
template <class Number>
std::optional<Number> ParseWord(const std::string& word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (end != word.data() + word.size() || word.find_first_not_of("0123456789+-.eE") != std::string::npos) {
        throw Base::FormatException(Base::Format("'{0}' is not a number.", word));
    }
    return error == std::errc() ? std::optional(number) : std::nullopt;
}

/// Builds UTF-8 from bytes and UTF-16 units, joining the two halves of a surrogate pair.
class TextBuilder {
public:
    void AppendByte(char byte) {
        Flush();
        _text += byte;
    }

    void AppendUnit(char16_t unit) {
        if (const std::optional<char32_t> joined = Escapes::JoinSurrogates(_pending.value_or(0), unit)) {
            _pending.reset();
            Base::AppendCodePoint(_text, *joined);
        } else {
            Flush();
            _pending = unit;
        }
    }

    std::string Finish() {
        Flush();
        return std::move(_text);
    }

private:
    void Flush() {
        if (_pending) Base::AppendCodePoint(_text, *_pending);
        _pending.reset();
    }

    std::string _text;
    std::optional<char16_t> _pending;
};

}  // namespace

Base::Value LenientParser::Parse() {
    try {
        return ParseValue(NextToken(), 0);
    } catch (const NestedTooDeep&) {
        return nullptr;
    }
}

/// A token that begins something is left in the text; a separator, a closing bracket or a word is consumed.
LenientParser::Token LenientParser::NextToken() {
    while (IsOneOf(PeekByte(), Whitespace)) TakeByte();
    const std::optional<char> byte = PeekByte();
    if (IsOneOf(byte, "-0123456789")) return Token::Number;
    if (IsOneOf(byte, ",]}")) TakeByte();
    switch (byte.value_or(' ')) {
        case '"': return Token::String;
        case ':': return Token::Colon;
        case '[': return Token::SquaredOpen;
        case '{': return Token::CurlyOpen;
        case ',': return Token::Comma;
        case ']': return Token::SquaredClose;
        case '}': return Token::CurlyClose;
        default: break;
    }
    const std::string word = NextWord();
    if (word == "true") return Token::True;
    if (word == "false") return Token::False;
    return word == "null" ? Token::Null : Token::None;
}

std::string LenientParser::NextWord() {
    std::string word;
    while (PeekByte() && !IsOneOf(PeekByte(), WordBreaks)) word += *TakeByte();
    return word;
}

Base::Value LenientParser::ParseValue(Token token, int depth) {
    if ((token == Token::CurlyOpen || token == Token::SquaredOpen) && depth == MaxJsonDepth) throw NestedTooDeep();
    switch (token) {
        case Token::CurlyOpen: return ParseObject(depth + 1);
        case Token::SquaredOpen: return ParseArray(depth + 1);
        case Token::String: return ParseString();
        case Token::Number: return ParseNumber();
        case Token::True: return true;
        case Token::False: return false;
        default: return nullptr;
    }
}

Base::Value LenientParser::ParseObject(int depth) {
    TakeByte();
    Base::Dictionary members;
    for (Token token = NextToken(); token != Token::CurlyClose; token = NextToken()) {
        if (token == Token::None) return nullptr;
        if (token == Token::Comma) continue;
        const std::optional<std::string> key = ParseString();
        if (!key || NextToken() != Token::Colon) return nullptr;
        TakeByte();
        members[*key] = ParseValue(NextToken(), depth);
    }
    return members;
}

Base::Value LenientParser::ParseArray(int depth) {
    TakeByte();
    Base::List elements;
    for (Token token = NextToken(); token != Token::SquaredClose; token = NextToken()) {
        if (token == Token::None || token == Token::Colon) return nullptr;
        if (token == Token::Comma) continue;
        elements.push_back(ParseValue(token == Token::CurlyClose ? NextToken() : token, depth));
    }
    return elements;
}

Base::Value LenientParser::ParseNumber() {
    const std::string word = NextWord();
    if (word.find_first_of(".eE") != std::string::npos) {
        const std::optional<double> number = ParseWord<double>(word);
        return number ? *number : ScanNumber(word).Value;  // Zero or infinite, when out of range.
    }
    if (const std::optional<std::int64_t> integer = ParseWord<std::int64_t>(word)) return *integer;
    throw Base::OverflowException(Base::Format("{0} does not fit in 64 bits.", word));
}

std::optional<std::string> LenientParser::ParseString() {
    TakeByte();
    TextBuilder text;
    while (const std::optional<char> byte = TakeByte()) {
        if (byte == '"') return text.Finish();
        if (byte != '\\') {
            text.AppendByte(*byte);
            continue;
        }
        const std::optional<char> letter = TakeByte();
        if (!letter) break;
        if (letter == 'u') text.AppendUnit(ParseUnit());
        if (const std::optional<char> character = Escapes::CharacterOf(*letter)) text.AppendByte(*character);
    }
    return std::nullopt;
}

char16_t LenientParser::ParseUnit() {
    std::string digits;
    while (digits.size() < Escapes::UnitDigits) {
        const std::optional<char> digit = TakeByte();
        if (!digit) throw Base::OverflowException("The text ends in an escape.");
        digits += *digit;
    }
    const bool hasPrefix = digits.starts_with("0x") || digits.starts_with("0X");
    if (const std::optional<char16_t> unit = Escapes::ParseUnit(digits.substr(hasPrefix ? 2 : 0))) return *unit;
    throw Base::FormatException(Base::Format("'{0}' is not a hexadecimal number.", digits));
}

std::optional<char> LenientParser::PeekByte() {
    const auto byte = _json.sgetc();
    return byte == std::streambuf::traits_type::eof() ? std::nullopt : std::optional(static_cast<char>(byte));
}

std::optional<char> LenientParser::TakeByte() {
    const std::optional<char> byte = PeekByte();
    _json.sbumpc();
    return byte;
}

}  // namespace Korvane::Core::JsonUtil
