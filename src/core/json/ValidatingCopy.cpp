#include "core/json/ValidatingCopy.h"

#include "base/Exception.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/json/JsonEscapes.h"

namespace Korvane::Core::JsonUtil {
namespace {

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

bool IsOneOf(char character, std::string_view characters) {
    return characters.find(character) != std::string_view::npos;
}

}  // namespace

template <class... Args>
void ValidatingCopy::Fail(std::string_view format, const Args&... args) const {
    throw Base::ArgumentException(Base::Format(format, args..., _json));
}

void ValidatingCopy::Run() {
    while (_index < _json.size()) CopyToken();
    if (_last == ',') Fail("Ending comma in serialized JSON string.  String: {0}");
}

void ValidatingCopy::CopyToken() {
    const char character = _json[_index];
    if (IsOneOf(character, " \t\n\r")) {
        ++_index;
        return;
    }
    if (character == '-' || IsDigit(character)) return CopyNumber();

    switch (character) {
        case '"': return CopyString();
        case ',': return CopyComma();
        case ':': return CopyColon();
        case '[': return CopyOpening(GroupType::Array);
        case '{': return CopyOpening(GroupType::Object);
        case ']': return CopyClosing(GroupType::Array);
        case '}': return CopyClosing(GroupType::Object);
        case 't': return CopyKeyword("true");
        case 'f': return CopyKeyword("false");
        case 'n': return CopyKeyword("null");
        default:
            Fail("Unexpected character '{0}' in serialized JSON string at index {1}.  String: {2}", CharacterAt(_index),
                 _index);
    }
}

void ValidatingCopy::CopyString() {
    if (LastEndsValue()) Fail("Unexpected string start in serialized json string at index {0}.  String: {1}", _index);
    Copy();
    while (_index < _json.size()) {
        const auto character = static_cast<unsigned char>(_json[_index]);
        if (character < ' ') {
            Fail("Unescaped control character {0} found in JSON string at index {1}.  String: {2}",
                 static_cast<int>(character), _index);
        }
        Copy();
        if (character == '"') return;
        if (character == '\\' && _index < _json.size()) CopyEscape();
    }
    Fail("String unterminated in serialized JSON string.  String: {0}");
}

void ValidatingCopy::CopyEscape() {
    const char letter = _json[_index];
    if (letter == 'u') {
        if (_index + Escapes::UnitDigits + 1 >= _json.size()) {
            Fail(
                "Unexpected end of string where hex digit is expected in serialized JSON string at index {0}.  String: "
                "{1}",
                _index);
        }
        for (std::size_t digit = _index + 1; digit <= _index + Escapes::UnitDigits; ++digit) {
            if (Escapes::HexDigit(_json[digit])) continue;
            Fail(
                "Unexpected character {0} where hex digit expected in serialized JSON string at index {1}.  String: "
                "{2}",
                CharacterAt(digit), digit);
        }
    } else if (!Escapes::CharacterOf(letter)) {
        Fail("Unexpected escape sequence \\{0} in JSON string at index {1}.  String: {2}", CharacterAt(_index),
             _index - 1);
    }
    Copy();
}

void ValidatingCopy::CopyNumber() {
    if (LastEndsValue()) {
        Fail("Unexpected number start {0} in serialized json string at index {1}.  String: {2}", CharacterAt(_index),
             _index);
    }
    bool hasExponent = false;
    bool hasDecimal = false;
    for (Copy(); _index < _json.size() && !IsOneOf(_json[_index], " \t\n\r,]}"); Copy()) {
        const char character = _json[_index];
        if (IsOneOf(character, "eE")) {
            if (hasExponent) {
                Fail("Serialized JSON string has a number with multiple exponents at index {0}.  String: {1}", _index);
            }
            hasExponent = true;
        } else if (IsOneOf(character, "+-")) {
            if (IsOneOf(_last, "eE")) continue;
            Fail(
                "Serialized json string has {0} not at beginning or immediately after exponent at index {1}.  String: "
                "{2}",
                CharacterAt(_index), _index);
        } else if (character == '.') {
            if (hasDecimal || hasExponent) {
                Fail("Serialized json string has an unexpected decimal at index {0}.  String: {1}", _index);
            }
            hasDecimal = true;
        } else if (!IsDigit(character)) {
            Fail("Unexpected character {0} in serialized JSON string at index {1}.  String: {2}", CharacterAt(_index),
                 _index);
        }
    }
}

void ValidatingCopy::CopyComma() {
    if (!LastEndsValue()) Fail("Unexpected comma in serialized JSON string at index {0}.  String: {1}", _index);
    _writer.EmitSeparator();
    MarkCopied();
}

void ValidatingCopy::CopyColon() {
    const bool insideArray = !_writer._groups.empty() && _writer._groups.back() == GroupType::Array;
    if (_last != '"' || insideArray) {
        Fail("Unexpected colon not after a string terminator for an object key at index {0}.  String: {1}", _index);
    }
    Copy();
}

void ValidatingCopy::CopyOpening(GroupType group) {
    if (LastEndsValue()) {
        Fail(group == GroupType::Array ? "Unexpected array start in serialized JSON string at index {0}.  String: {1}"
                                       : "Unexpected object start in serialized JSON string at index {0}.  String: {1}",
             _index);
    }
    _writer.EmitOpening(group);
    MarkCopied();
}

void ValidatingCopy::CopyClosing(GroupType group) {
    if (_writer._groups.empty() || _writer.PopGroup() != group || IsOneOf(_last, ":,")) {
        Fail(group == GroupType::Array
                 ? "Serialized JSON string will unexpectedly terminate an array at index {0}.  String: {1}"
                 : "Serialized JSON string will unexpectedly terminate an object at index {0}.  String: {1}",
             _index);
    }
    _writer.EmitClosing(group);
    MarkCopied();
}

void ValidatingCopy::CopyKeyword(std::string_view keyword) {
    if (!_json.substr(_index).starts_with(keyword)) {
        Fail("Unexpected token in serialized JSON string at index {0}.  String: {1}", _index);
    }
    Copy(keyword.size());
}

void ValidatingCopy::Copy(std::size_t count) {
    _writer.Emit(_json.substr(_index, count));
    MarkCopied(count);
}

void ValidatingCopy::MarkCopied(std::size_t count) {
    _index += count;
    _last = _json[_index - 1];
}

bool ValidatingCopy::LastEndsValue() const {
    // The letters are the last ones of true, false and null.
    return IsOneOf(_last, "\"]}el") || IsDigit(_last);
}

std::string ValidatingCopy::CharacterAt(std::size_t index) const {
    return std::string(Base::FirstCodePoints(_json.substr(index), 1));
}

}  // namespace Korvane::Core::JsonUtil
