#pragma once

#include <string>

namespace Korvane::Core::Util {

/// The calling thread's stack, innermost frame first, one frame a line.
std::string CaptureStackTrace();

}  // namespace Korvane::Core::Util
