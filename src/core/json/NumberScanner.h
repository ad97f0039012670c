#pragma once

#include <string_view>

namespace Korvane::Core::JsonUtil {

struct ScannedNumber {
    double Value = 0;
    std::size_t Length = 0;
};

/// Reads the number that starts the text as its digits times a power of ten. It never fails: missing digits are 0.
ScannedNumber ScanNumber(std::string_view text);

}  // namespace Korvane::Core::JsonUtil
