/*
 * Implements a string that stays a slice of escaped JSON text and is decoded on demand.
 * VisitDecodedRuns hands out plain stretches straight from the text and has an EscapeDecoder turn
 * each escape between them into UTF-8. ToString joins these pieces and the comparison checks them
 * one by one, while the length and the hash are worked out from ToString and then remembered.
 */
#include "core/json/JsonString.h"

#include "base/Exception.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/json/JsonEscapes.h"

namespace Korvane::Core::JsonUtil {
namespace {

/// Decodes the escapes of one slice; its errors quote the whole text, and positions in it.
struct EscapeDecoder {
    /// Decodes the escape whose backslash is at the position, and moves past it.
    std::string Decode() {
        const char letter = Take(1);
        Position += 2;
        if (const std::optional<char> character = Escapes::CharacterOf(letter)) return {*character};
        if (letter != 'u') {
            const std::size_t index = Position - 1;
            throw Base::ArgumentException(Base::Format("Invalid escape sequence '{0}' at pos {1}.  String: {2}",
                                                       Base::FirstCodePoints(Text.substr(index), 1), index, Text));
        }
        std::string decoded;
        Base::AppendCodePoint(decoded, JoinWithNext(TakeUnit()));
        return decoded;
    }

    char Take(std::size_t ahead) const {
        if (Position + ahead >= Text.size()) throw Base::ArgumentOutOfRangeException("The text ends in an escape.");
        return Text[Position + ahead];
    }

    char16_t TakeUnit() {
        for (std::size_t digit = 0; digit < Escapes::UnitDigits; ++digit) {
            if (Escapes::HexDigit(Take(digit))) continue;
            throw Base::ArgumentException(
                Base::Format("Invalid hex character at position {0}.  String: {1}", Position + digit, Text));
        }
        Position += Escapes::UnitDigits;
        // Each digit was checked above, so ParseUnit has a value to dereference.
        return *Escapes::ParseUnit(Text.substr(Position - Escapes::UnitDigits, Escapes::UnitDigits));
    }

    char32_t JoinWithNext(char16_t unit) {
        if (!Escapes::IsHighSurrogate(unit) || Position >= End || !Text.substr(Position).starts_with("\\u"))
            return unit;
        EscapeDecoder next{Text, Position + 2, End};
        const std::optional<char32_t> joined = Escapes::JoinSurrogates(unit, next.TakeUnit());
        if (joined) Position = next.Position;
        return joined.value_or(unit);
    }

    std::string_view Text;
    std::size_t Position;
    std::size_t End;
};

}  // namespace

JsonString::JsonString(std::string text)
    : _baseString(std::make_shared<const std::string>(std::move(text))), _escapedLength(_baseString->size()) {}

JsonString::JsonString(std::shared_ptr<const std::string> baseString, std::size_t offset, std::size_t escapedLength)
    : _baseString(std::move(baseString)), _offset(offset), _escapedLength(escapedLength) {
    // Subtracting avoids the overflow that offset + escapedLength could cause, and the first test
    // keeps the subtraction from wrapping.
    if (offset > _baseString->size() || escapedLength > _baseString->size() - offset) {
        throw Base::ArgumentOutOfRangeException("The slice reaches beyond its text.");
    }
}

/// Passes the decoded text to `visit` piece by piece; false as soon as that answers false.
template <class Visit>
bool JsonString::VisitDecodedRuns(Visit visit) const {
    EscapeDecoder decoder{*_baseString, _offset, _offset + _escapedLength};
    while (decoder.Position < decoder.End) {
        const std::string_view rest = Escaped().substr(decoder.Position - _offset);
        const std::string_view plain = rest.substr(0, rest.find('\\'));
        decoder.Position += plain.size();
        if (!visit(plain)) return false;
        // A plain run shorter than the rest means that a backslash follows. For a\nb the visits
        // are a, the newline and b; before a leading escape the run is empty, which a visitor must
        // accept.
        if (plain.size() < rest.size() && !visit(decoder.Decode())) return false;
    }
    return true;
}

std::size_t JsonString::Length() const {
    // npos marks a length not yet computed. The count is in bytes of the decoded text.
    if (_length == std::string::npos) _length = ToString().size();
    return _length;
}

std::string JsonString::ToString() const {
    std::string text;
    VisitDecodedRuns([&](std::string_view run) {
        text += run;
        return true;
    });
    return text;
}

std::int32_t JsonString::GetHashCode() const {
    if (_hash != 0) return _hash;
    // Unsigned, so that overflow wraps. From the seed 1, ab gives 33 + 97 = 130 and then 130 * 33
    // + 98 = 4388.
    std::uint32_t hash = 1;
    for (const unsigned char byte : ToString()) hash = hash * 33 + byte;
    // Zero means not yet computed, so a hash that comes out as 0 is stored as 1.
    _hash = hash == 0 ? 1 : static_cast<std::int32_t>(hash);
    return _hash;
}

bool JsonString::operator==(std::string_view text) const {
    const bool isPrefix = VisitDecodedRuns([&](std::string_view run) {
        if (!text.starts_with(run)) return false;
        text.remove_prefix(run.size());
        return true;
    });
    // A slice that reads ab matches the start of abc but leaves c over, so the rest must be empty
    // too.
    return isPrefix && text.empty();
}

}  // namespace Korvane::Core::JsonUtil
