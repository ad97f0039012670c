#pragma once

#include <cstddef>

#include "base/Enum.h"

namespace Korvane::Core::KLogger {

/// A higher level is more severe.
NAMED_ENUM(LogLevel, Trace, Debug, Info, Warn, Error);

inline constexpr std::size_t LogLevelCount = 5;

}  // namespace Korvane::Core::KLogger
