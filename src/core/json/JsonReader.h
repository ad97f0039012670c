#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Value.h"
#include "core/json/JsonString.h"
#include "core/json/JsonToken.h"

namespace Korvane::Core::JsonUtil {

/// Reads JSON token by token without building a tree; a copy shares the text and serves as a look-ahead.
///
/// Every typed read gives none for a JSON null. Wrong structure throws ParseException, and reading past the end of
/// the text throws Base::ArgumentOutOfRangeException.
class JsonReader {
public:
    explicit JsonReader(std::string jsonString, std::size_t offset = 0);
    JsonReader(const JsonReader&) = default;
    JsonReader& operator=(const JsonReader&) = default;
    virtual ~JsonReader() = default;

    /// False for null.
    bool ReadObjectStart();
    /// None once the object has ended.
    std::optional<JsonString> ReadKey();

    /// False for null.
    bool ReadArrayStart();
    /// Whether there is a first element.
    bool ReadArrayInitial();
    /// Whether another element follows the one just read.
    bool ReadArrayNext();

    void ReadNull();
    std::optional<bool> ReadBool();
    /// Truncates toward zero and saturates.
    std::optional<std::int32_t> ReadInt();
    /// Truncates toward zero and saturates; an integer literal is read exactly.
    std::optional<std::int64_t> ReadLong();
    std::optional<float> ReadFloat();
    std::optional<double> ReadDouble();
    std::optional<JsonString> ReadString();

    std::optional<Base::Dictionary> ReadDictionary();
    std::optional<Base::List> ReadList();
    /// Reads a value of any kind; all its numbers are doubles.
    Base::Value ReadObject();
    /// Skips a value of any kind without decoding its strings.
    void IgnoreObject();

    JsonToken Peek() const;

protected:
    /// An override must throw as well.
    virtual void ThrowError(const std::string& message) const;

private:
    JsonToken Next();
    void Expect(JsonToken actual, JsonToken expected) const;
    bool NextUnlessNull(JsonToken expected);
    bool NextKey();
    void EnterContainer(int depth) const;

    void MatchKeyword(std::string_view keyword, std::string_view mismatchFormat);
    void SkipNull();
    bool ParseBool();
    double ParseNumber();
    void SkipString();
    JsonString ParseJsonString();

    Base::Value ReadValue(int depth);
    Base::Dictionary ReadMembers(int depth);
    Base::List ReadElements(int depth);
    void IgnoreValue(int depth);

    std::shared_ptr<const std::string> _source;
    std::string_view _text;
    std::size_t _position = 0;
    std::size_t _tokenPosition = 0;
};

}  // namespace Korvane::Core::JsonUtil
