#pragma once

#include <string_view>

#include "runtime/web/NSURLError.h"
#include "runtime/web/WebResult.h"

namespace Korvane::Core::Net::EngineWebRequestImplementation {

/// Reads the error texts of the HTTP layers of all platforms.
namespace WebErrorTexts {

inline constexpr std::string_view NoInternet = "No internet connection found.";
inline constexpr std::string_view NoDnsPre = "Could not resolve host:";
inline constexpr std::string_view ConnectionLost = "The network connection was lost.";

/// The number before the first comma; `NSURLErrorUnknown` when there is none.
NSURLError ParseiOSErrorCodeFromErrorString(std::string_view error);

/// Whether the client tries again by itself, at once.
bool IsRetryableLowLevelNetworkError(std::string_view error);

WebError GetWebError(std::string_view error);

}  // namespace WebErrorTexts
}  // namespace Korvane::Core::Net::EngineWebRequestImplementation
