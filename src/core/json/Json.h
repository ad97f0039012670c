#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "base/Value.h"
#include "core/json/JsonSerializer.h"

/// JSON text to and from loosely typed values, in one call.
namespace Korvane::Core::JsonUtil::Json {

/// The first value of the text, with integer literals as 64-bit integers. What cannot be made sense of becomes null;
/// only a malformed number or "\u" escape throws, a format or overflow exception.
Base::Value Deserialize(std::string_view json);

/// Consumes the stream up to the end of its first value.
Base::Value Deserialize(std::istream& jsonReader);

/// Compact, pure ASCII. Takes values, maps, sequences, optionals and scalars; anything else is written as its text.
template <class T>
std::string Serialize(const T& value) {
    return JsonSerializer::Serialize(value, false);
}

/// The same with each member of an object on a line of its own.
template <class T>
std::string SerializeHumanReadable(const T& value) {
    return JsonSerializer::Serialize(value, true);
}

}  // namespace Korvane::Core::JsonUtil::Json

namespace Korvane::Core::JsonUtil {

/// A dictionary whose readable JSON is only made if something asks for its text.
struct JsonToStringWrapper {
    std::string ToString() const { return Json::SerializeHumanReadable(Content); }

    Base::Dictionary Content;
};

}  // namespace Korvane::Core::JsonUtil
