/*
 * Turns the error text of a transfer into a `WebError` and a decision on whether to retry. Both
 * public questions go through `Judge`, so they cannot disagree about a text. It first looks for a
 * leading numeric code and, failing that, compares the wording with a table. For example,
 * "-1009,x" gives `NoInternet` with a retry, while the `NoInternet` wording gives the same kind
 * without one.
 */
#include "runtime/web/WebErrorTexts.h"

#include "base/Numbers.h"

namespace Korvane::Core::Net::EngineWebRequestImplementation::WebErrorTexts {
namespace {

using enum NSURLError;

// The defaults are the answer for an unrecognised error: unknown and not retried. Entries that set
// only `Retried` keep the unknown kind.
struct Verdict {
    WebError Kind = WebError::UnknownError;
    bool Retried = false;
};

enum class Match { Whole, Prefix };

struct KnownText {
    Match Matches;
    std::string_view Text;
    Verdict Means;
};

// Searched from the top, and the first match wins. `Whole` entries must equal the text exactly;
// `Prefix` entries are for texts that go on with details, such as a host name. Comparison is
// case-sensitive.
constexpr KnownText KnownTexts[] = {
    {Match::Whole, "A server with the specified hostname could not be found.", {WebError::NoDns}},
    {Match::Prefix, NoDnsPre, {WebError::NoDns}},
    {Match::Prefix, "Resolving host timed out:", {WebError::NoDns}},
    {Match::Prefix, "java.net.UnknownHostException:", {WebError::NoDns}},
    {Match::Whole, NoInternet, {WebError::NoInternet}},
    {Match::Whole, "The Internet connection appears to be offline.", {WebError::NoInternet}},
    {Match::Whole, "Network is unreachable", {WebError::NoInternet}},
    {Match::Whole, "Cannot resolve destination host", {WebError::NoInternet}},
    {Match::Prefix, "java.net.NoRouteToHostException:", {WebError::NoInternet}},
    {Match::Whole, "timeout exceeded", {WebError::Timeout}},
    {Match::Prefix, "java.net.SocketTimeoutException:", {WebError::Timeout}},
    {Match::Whole, ConnectionLost, {WebError::NetworkingError, true}},
    {Match::Whole,
     "An SSL error has occurred and a secure connection to the server cannot be made.",
     {.Retried = true}},
    {Match::Prefix, "javax.net.ssl.SSLHandshakeException:", {.Retried = true}},
    {Match::Prefix, "javax.net.ssl.SSLException: SSL handshake", {.Retried = true}},
};

Verdict JudgeCode(NSURLError code) {
    // The codes are negative, so the lower bound is the last one of the TLS group: -1205 to -1200,
    // both included.
    if (code >= NSURLErrorClientCertificateRejected && code <= NSURLErrorSecureConnectionFailed) {
        return {WebError::SslError, true};
    }
    switch (code) {
        case NSURLErrorNotConnectedToInternet:
        case NSURLErrorNetworkConnectionLost:
        case NSURLErrorCannotConnectToHost: return {WebError::NoInternet, true};
        case NSURLErrorDNSLookupFailed:
        case NSURLErrorCannotFindHost: return {WebError::NoDns, true};
        case NSURLErrorUnsupportedURL:
        case NSURLErrorBadURL: return {WebError::BadRequest};
        case NSURLErrorTimedOut: return {WebError::Timeout};
        // Retried although no specific kind fits, so these are still reported as `UnknownError`.
        case NSURLErrorUserAuthenticationRequired:
        case NSURLErrorUserCancelledAuthentication:
        case NSURLErrorResourceUnavailable: return {.Retried = true};
        default: return {};
    }
}

Verdict Judge(std::string_view error) {
    if (error.empty()) return {WebError::None};
    const NSURLError code = ParseiOSErrorCodeFromErrorString(error);
    // -1 means that no code was found. Zero and positive numbers are no codes of this family
    // either, so they too go on to the table.
    if (code < NSURLErrorUnknown) return JudgeCode(code);
    for (const KnownText& known : KnownTexts) {
        if (known.Matches == Match::Whole ? error == known.Text : error.starts_with(known.Text)) return known.Means;
    }
    return {};
}

}  // namespace

NSURLError ParseiOSErrorCodeFromErrorString(std::string_view error) {
    const std::size_t comma = error.find(',');
    // Without a comma nothing is parsed, so a bare "-1009" counts as unknown.
    const auto code = comma == std::string_view::npos ? std::nullopt : Base::ParseNumber<int>(error.substr(0, comma));
    return code ? static_cast<NSURLError>(*code) : NSURLErrorUnknown;
}

bool IsRetryableLowLevelNetworkError(std::string_view error) {
    return Judge(error).Retried;
}

WebError GetWebError(std::string_view error) {
    return Judge(error).Kind;
}

}  // namespace Korvane::Core::Net::EngineWebRequestImplementation::WebErrorTexts
