#pragma once

#include <optional>
#include <streambuf>
#include <string>

#include "base/Value.h"

namespace Korvane::Core::JsonUtil {

/// The forgiving parser behind `Json::Deserialize`; it never looks more than one byte ahead.
class LenientParser {
public:
    explicit LenientParser(std::streambuf& json) : _json(json) {}

    /// A container that cannot be completed is null, and so is a whole document that is nested too deep.
    Base::Value Parse();

private:
    enum class Token {
        None,
        CurlyOpen,
        CurlyClose,
        SquaredOpen,
        SquaredClose,
        Colon,
        Comma,
        String,
        Number,
        True,
        False,
        Null
    };

    Token NextToken();
    std::string NextWord();
    Base::Value ParseValue(Token token, int depth);
    Base::Value ParseObject(int depth);
    Base::Value ParseArray(int depth);
    Base::Value ParseNumber();
    std::optional<std::string> ParseString();
    char16_t ParseUnit();

    std::optional<char> PeekByte();
    std::optional<char> TakeByte();

    std::streambuf& _json;
};

}  // namespace Korvane::Core::JsonUtil
