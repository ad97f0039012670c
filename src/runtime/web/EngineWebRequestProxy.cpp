#include "runtime/web/EngineWebRequestProxy.h"

#include "runtime/web/BlankTokens.h"
#include "runtime/web/WebErrorTexts.h"

namespace Korvane::Core::Net::EngineWebRequestImplementation {
namespace {

std::string Coded(NSURLError code, const std::string& detail) {
    return Base::Format("{0}, {1}", static_cast<int>(code), detail);
}

/// Such as "Could not resolve host: example.com"; the engine's own text may already begin so.
std::string WithNoDnsPre(std::string detail) {
    if (detail.starts_with(WebErrorTexts::NoDnsPre)) return detail;
    return Base::Format("{0} {1}", WebErrorTexts::NoDnsPre, detail);
}

}  // namespace

void EngineWebRequestProxy::InitializeEngineWebRequestProxy(std::string url, std::string method) {
    _request.emplace(std::move(url), std::move(method));
}

void EngineWebRequestProxy::SetRequestHeader(const std::string& name, const std::string& value) {
    _request->SetHeader(name, value);
}

bool EngineWebRequestProxy::IsTimedOut() const {
    return _request->Timeout() > 0 && IsDone() && _request->Response().Failure == Engine::HttpFailure::Timeout;
}

std::string EngineWebRequestProxy::Error() const {
    using enum Engine::HttpFailure;
    std::string detail = BlankTokens(_request->Response().Error.value_or(""));
    switch (_request->Response().Failure) {
        case Offline: return std::string(WebErrorTexts::NoInternet);
        case UnknownHost: return WithNoDnsPre(std::move(detail));
        case CannotConnect: return Coded(NSURLError::NSURLErrorCannotConnectToHost, detail);
        case ConnectionLost: return std::string(WebErrorTexts::ConnectionLost);
        case Tls: return Coded(NSURLError::NSURLErrorSecureConnectionFailed, detail);
        case Timeout: return Coded(NSURLError::NSURLErrorTimedOut, "Request timeout");
        case BadUrl: return Coded(NSURLError::NSURLErrorBadURL, detail);
        case Other: return Coded(NSURLError::NSURLErrorUnknown, detail);
        case None: break;
    }
    return detail;
}

WebHeaders EngineWebRequestProxy::GetResponseHeaders() const {
    WebHeaders headers;
    headers.SetAll(_request->Response().Headers);
    return headers;
}

}  // namespace Korvane::Core::Net::EngineWebRequestImplementation
