#pragma once

#include <string_view>

#include "runtime/web/WebResult.h"

namespace Korvane::Core::Net::EngineWebRequestImplementation {

/// The URL-loading codes with which an error text may begin, as far as they decide anything here.
enum class NSURLError {
    NSURLErrorUnknown = -1,
    NSURLErrorCancelled = -999,
    NSURLErrorBadURL = -1000,
    NSURLErrorTimedOut = -1001,
    NSURLErrorUnsupportedURL = -1002,
    NSURLErrorCannotFindHost = -1003,
    NSURLErrorCannotConnectToHost = -1004,
    NSURLErrorNetworkConnectionLost = -1005,
    NSURLErrorDNSLookupFailed = -1006,
    NSURLErrorResourceUnavailable = -1008,
    NSURLErrorNotConnectedToInternet = -1009,
    NSURLErrorUserCancelledAuthentication = -1012,
    NSURLErrorUserAuthenticationRequired = -1013,
    NSURLErrorSecureConnectionFailed = -1200,
    NSURLErrorClientCertificateRejected = -1205,
    NSURLErrorDownloadDecodingFailedToComplete = -3007,
};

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
