#pragma once

#include <string>

namespace Korvane::Core::Net {

/// Empties every query parameter and JSON string member whose name ends in "token", such as `identifyToken`.
/// The texts of requests and responses pass through it, because they end up in logs and failure reports.
std::string BlankTokens(std::string text);

}  // namespace Korvane::Core::Net
