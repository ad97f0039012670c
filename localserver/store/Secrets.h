#pragma once

#include <string>
#include <string_view>

namespace LocalServer {

// Secrets come from the system's generator: a seed must not be able to predict them.

std::string NewToken();
/// Six digits.
std::string NewPin();
std::string HashToken(std::string_view token);

}  // namespace LocalServer
