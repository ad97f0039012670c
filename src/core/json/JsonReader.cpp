/*
 * Scans JSON text with two indexes: Next sets _tokenPosition to the start of a token and leaves
 * _position one character past it, however long the token is. A number or keyword is then parsed
 * again from its start, and a string from just behind its opening quote, and _position moves to
 * the end. So a token longer than one character must be finished before Next is called again. The
 * typed reads, the tree-building ReadValue and the discarding IgnoreValue all rest on these steps,
 * and the recursive ones pass down a depth that EnterContainer limits.
 */
#include "core/json/JsonReader.h"

#include <array>

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "core/json/JsonLimits.h"
#include "core/json/NumberScanner.h"
#include "core/json/ParseException.h"

namespace Korvane::Core::JsonUtil {
namespace {

using enum JsonToken;

constexpr std::size_t ErrorContextSize = 32;

/// The token that each of the first 256 code points starts.
constexpr auto TokenLookup = [] {
    std::array<JsonToken, 256> tokens{};
    // 0x85 and 0xA0 are code points here, not bytes: UTF-8 spends two bytes on each, and TakeToken
    // decodes them before the lookup.
    for (const unsigned char space : std::string_view("\t\n\v\f\r \x85\xA0")) tokens[space] = Whitespace;
    for (const unsigned char digit : std::string_view("-0123456789")) tokens[digit] = Number;
    tokens['"'] = String;
    tokens[','] = Comma;
    tokens[':'] = Colon;
    tokens['['] = ArrayBegin;
    tokens[']'] = ArrayEnd;
    tokens['{'] = ObjectBegin;
    tokens['}'] = ObjectEnd;
    tokens['f'] = False;
    tokens['n'] = Null;
    tokens['t'] = True;
    return tokens;
}();

// What may stand directly behind a number. Letters are absent, so 12x and 12true are refused.
constexpr JsonToken WordBreaks = Whitespace | String | Comma | Colon | ArrayBegin | ArrayEnd | ObjectBegin | ObjectEnd;

[[noreturn]] void ThrowEndOfText() {
    throw Base::ArgumentOutOfRangeException("The JSON text ends too soon.");
}

/// Classifies the character at the position, and moves past it.
JsonToken TakeToken(std::string_view text, std::size_t& position) {
    if (position >= text.size()) ThrowEndOfText();
    const auto byte = static_cast<unsigned char>(text[position]);
    if (byte < 0x80) {
        ++position;
        return TokenLookup[byte];
    }
    std::string_view rest = text.substr(position);
    const char32_t codePoint = Base::TakeCodePoint(rest);
    if (codePoint >= TokenLookup.size()) throw Base::ArgumentOutOfRangeException("No JSON token has this character.");
    position = text.size() - rest.size();
    return TokenLookup[codePoint];
}

/// Moves past whitespace and the first character of the next token, whose index goes to `start`.
JsonToken TakeNonBlankToken(std::string_view text, std::size_t& position, std::size_t& start) {
    JsonToken token = Whitespace;
    while (token == Whitespace) {
        start = position;
        token = TakeToken(text, position);
    }
    return token;
}

}  // namespace

// The view points into the shared string and not into this object, so it stays valid in a copied
// reader, which holds the same string.
JsonReader::JsonReader(std::string jsonString, std::size_t offset)
    : _source(std::make_shared<const std::string>(std::move(jsonString))),
      _text(*_source),
      _position(offset),
      _tokenPosition(offset) {}

bool JsonReader::ReadObjectStart() {
    return NextUnlessNull(ObjectBegin);
}

std::optional<JsonString> JsonReader::ReadKey() {
    if (!NextKey()) return std::nullopt;
    // The key has to be taken before the colon is sought, while _position still stands just behind
    // the opening quote.
    JsonString key = ParseJsonString();
    Expect(Next(), Colon);
    return key;
}

bool JsonReader::ReadArrayStart() {
    return NextUnlessNull(ArrayBegin);
}

bool JsonReader::ReadArrayInitial() {
    // Peeking leaves the first element unread for the caller; only the bracket of an empty array
    // is consumed.
    if (Peek() != ArrayEnd) return true;
    Next();
    return false;
}

bool JsonReader::ReadArrayNext() {
    const JsonToken token = Next();
    if (token == ArrayEnd) return false;
    Expect(token, Comma);
    return true;
}

void JsonReader::ReadNull() {
    NextUnlessNull(Null);
}

std::optional<bool> JsonReader::ReadBool() {
    if (!NextUnlessNull(True | False)) return std::nullopt;
    return ParseBool();
}

std::optional<std::int32_t> JsonReader::ReadInt() {
    if (!NextUnlessNull(Number)) return std::nullopt;
    return Base::TruncateToInt<std::int32_t>(ParseNumber());
}

std::optional<std::int64_t> JsonReader::ReadLong() {
    if (!NextUnlessNull(Number)) return std::nullopt;
    const double approximation = ParseNumber();
    // Taken after ParseNumber, which has moved _position to the end of the literal. Parsing it as
    // an integer matters beyond 2^53, where a double would turn 9007199254740993 into
    // 9007199254740992.
    const std::string_view literal = _text.substr(_tokenPosition, _position - _tokenPosition);
    return Base::ParseNumber<std::int64_t>(literal).value_or(Base::TruncateToInt<std::int64_t>(approximation));
}

std::optional<float> JsonReader::ReadFloat() {
    if (!NextUnlessNull(Number)) return std::nullopt;
    return static_cast<float>(ParseNumber());
}

std::optional<double> JsonReader::ReadDouble() {
    if (!NextUnlessNull(Number)) return std::nullopt;
    return ParseNumber();
}

std::optional<JsonString> JsonReader::ReadString() {
    if (!NextUnlessNull(String)) return std::nullopt;
    return ParseJsonString();
}

std::optional<Base::Dictionary> JsonReader::ReadDictionary() {
    if (!ReadObjectStart()) return std::nullopt;
    // The opening brace is already consumed, so the count starts at 1, the depth that ReadValue(0)
    // gives an outermost container.
    return ReadMembers(1);
}

std::optional<Base::List> JsonReader::ReadList() {
    if (!ReadArrayStart()) return std::nullopt;
    return ReadElements(1);
}

Base::Value JsonReader::ReadObject() {
    return ReadValue(0);
}

void JsonReader::IgnoreObject() {
    IgnoreValue(0);
}

JsonToken JsonReader::Peek() const {
    // Works on copies, so the reader does not move. Only the first character is judged: any word
    // that begins with n peeks as Null.
    std::size_t position = _position;
    std::size_t start = 0;
    return TakeNonBlankToken(_text, position, start);
}

void JsonReader::ThrowError(const std::string& message) const {
    throw ParseException(message, TextLocation::Create(_text, 0, _position, ErrorContextSize),
                         std::string(_text.substr(_tokenPosition, _position - _tokenPosition)));
}

JsonToken JsonReader::Next() {
    return TakeNonBlankToken(_text, _position, _tokenPosition);
}

void JsonReader::Expect(JsonToken actual, JsonToken expected) const {
    if (HasAny(actual, expected)) return;
    ThrowError(Base::Format("Unexpected token '{0}' expected '{1}'", TokenNames(actual), TokenNames(expected)));
}

bool JsonReader::NextUnlessNull(JsonToken expected) {
    const JsonToken token = Next();
    Expect(token, expected | Null);
    // The whole word is checked and passed here, so a caller has nothing left to consume.
    if (token == Null) SkipNull();
    return token != Null;
}

bool JsonReader::NextKey() {
    const JsonToken token = Next();
    if (token == ObjectEnd) return false;
    // A comma must be followed by a key, so {"a":1,} is refused at the brace.
    Expect(token == Comma ? Next() : token, String);
    return true;
}

void JsonReader::EnterContainer(int depth) const {
    // Depth 512 still passes; 513 is refused before its contents are read.
    if (depth > MaxJsonDepth) ThrowError(Base::Format("Nested deeper than {0} levels", MaxJsonDepth));
}

void JsonReader::MatchKeyword(std::string_view keyword, std::string_view mismatchFormat) {
    const std::string_view found = _text.substr(_tokenPosition, keyword.size());
    if (!keyword.starts_with(found)) ThrowError(Base::Format(mismatchFormat, _tokenPosition));
    // The text matches as far as it goes but is cut short, such as tru at the very end, so it
    // counts as missing text and not as a wrong word.
    if (found.size() < keyword.size()) ThrowEndOfText();
    _position = _tokenPosition + keyword.size();
}

void JsonReader::SkipNull() {
    MatchKeyword("null", "Unexpected string when null expected at '{0}'");
}

bool JsonReader::ParseBool() {
    const bool value = _text[_tokenPosition] == 't';
    MatchKeyword(value ? "true" : "false", "Unexpected string when bool expected at '{0}'");
    return value;
}

double JsonReader::ParseNumber() {
    const ScannedNumber number = ScanNumber(_text.substr(_tokenPosition));
    const std::size_t end = _tokenPosition + number.Length;
    // Looks one character ahead on a copy of the index, which leaves the separator for Next. A
    // number may also be the last thing in the text.
    if (std::size_t after = end; end < _text.size() && !HasAny(TakeToken(_text, after), WordBreaks)) {
        ThrowError("Unexpected character after number");
    }
    _position = end;
    return number.Value;
}

void JsonReader::SkipString() {
    // Starts behind the opening quote. A backslash takes the next byte along, so an escaped quote
    // does not end the string, and that step of two can overshoot the end of the text. Escapes are
    // not checked until the string is decoded.
    std::size_t position = _position;
    while (position < _text.size() && _text[position] != '"') position += _text[position] == '\\' ? 2 : 1;
    if (position >= _text.size()) ThrowEndOfText();
    _position = position + 1;
}

JsonString JsonReader::ParseJsonString() {
    const std::size_t start = _position;
    SkipString();
    // _position is now behind the closing quote: for "ab" at index 0, start is 1 and _position is
    // 4, so the length is 2.
    return {_source, start, _position - 1 - start};
}

Base::Value JsonReader::ReadValue(int depth) {
    switch (const JsonToken token = Next()) {
        case Null: SkipNull(); break;
        case True:
        case False: return ParseBool();
        case String: return ParseJsonString().ToString();
        case Number: return ParseNumber();
        case ObjectBegin: return ReadMembers(depth + 1);
        case ArrayBegin: return ReadElements(depth + 1);
        default: ThrowError("Unexpected token: " + TokenNames(token));
    }
    return nullptr;
}

Base::Dictionary JsonReader::ReadMembers(int depth) {
    EnterContainer(depth);
    Base::Dictionary members;
    while (const std::optional<JsonString> key = ReadKey()) {
        const std::string name = key->ToString();
        // A repeated key overwrites the earlier value.
        members[name] = ReadValue(depth);
    }
    return members;
}

Base::List JsonReader::ReadElements(int depth) {
    EnterContainer(depth);
    Base::List elements;
    for (bool more = ReadArrayInitial(); more; more = ReadArrayNext()) elements.push_back(ReadValue(depth));
    return elements;
}

// Mirrors ReadValue case by case, with the same depth limit, but builds nothing. Numbers are still
// scanned, because that is how their end is found.
void JsonReader::IgnoreValue(int depth) {
    switch (const JsonToken token = Next()) {
        case Null: SkipNull(); break;
        case True:
        case False: ParseBool(); break;
        case String: SkipString(); break;
        case Number: ParseNumber(); break;
        case ObjectBegin:
            EnterContainer(depth + 1);
            while (ReadKey()) IgnoreValue(depth + 1);
            break;
        case ArrayBegin:
            EnterContainer(depth + 1);
            for (bool more = ReadArrayInitial(); more; more = ReadArrayNext()) IgnoreValue(depth + 1);
            break;
        default: ThrowError("Unexpected token: " + TokenNames(token));
    }
}

}  // namespace Korvane::Core::JsonUtil
