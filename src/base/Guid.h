#pragma once

#include <string>

namespace Base {

/// A random GUID as 36 characters: lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
[[nodiscard]] std::string NewGuid();

}  // namespace Base
