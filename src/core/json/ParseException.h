#pragma once

#include <string>
#include <utility>

#include "base/Exception.h"
#include "core/json/TextLocation.h"

namespace Korvane::Core::JsonUtil {

/// JSON whose structure is wrong, or is not what the caller asked for.
struct ParseException : Base::Exception {
    ParseException(const std::string& message, TextLocation location, std::string lastToken)
        : Exception(message), Location(std::move(location)), LastToken(std::move(lastToken)) {}

    TextLocation Location;
    std::string LastToken;
};

}  // namespace Korvane::Core::JsonUtil
