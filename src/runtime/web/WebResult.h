#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Enum.h"
#include "base/Format.h"
#include "core/results/Result.h"
#include "runtime/web/WebResponse.h"

namespace Korvane::Core::Net {

class WebRequestBase;
using WebRequestPtr = std::shared_ptr<WebRequestBase>;

NAMED_ENUM(WebMethod, Get = 0, Post = 1, Put = 2, Delete = 3);

/// "GET", "POST", "PUT" or "DELETE".
std::string HttpVerb(WebMethod method);

NAMED_ENUM(WebError, None = 1, UnknownError = -1, NoInternet = -2, NoDns = -3, Timeout = -4, ConnectionLost = -5,
           Status = -6, ProgressTimeout = -7, BadRequest = -8, SslError = -9, NetworkingError = -10, Canceled = -11);

/// The request's text, which is empty for none.
std::string TextOf(const WebRequestPtr& request);

/// The error value of a failed exchange.
template <class T>
struct WebErrorInfo {
    std::string ToString() const {
        return Base::Format("[WebErrorInfo: ErrorType={0}, Request={1}, Response={2}]", ErrorType, TextOf(Request),
                            Response);
    }

    T ErrorType{};
    WebRequestPtr Request;
    WebResponsePtr Response;
};

/// The outcome of one web request.
class WebResult : public ErrorHandling::Result<WebErrorInfo<WebError>> {
public:
    /// A success.
    WebResult(WebRequestPtr request, WebResponsePtr response);

    /// A failure, whatever the kind.
    WebResult(WebRequestPtr request, WebResponsePtr response, bool isRetryable, WebError error,
              std::optional<std::string> message, ErrorHandling::OptionalErrorInfo<> innerError = {},
              std::exception_ptr exception = nullptr);

    const WebRequestPtr& Request() const { return _request; }

    /// Null when nothing came back.
    const WebResponsePtr& Response() const { return _response; }

    /// Whether the same request may succeed when it is sent again.
    bool IsRetryable() const { return _isRetryable; }

    /// Without any token.
    std::string ToString() const override;

private:
    WebRequestPtr _request;
    WebResponsePtr _response;
    bool _isRetryable = false;
};

/// What the events of a request and of its client carry.
struct WebRequestEventArgs {
    WebResponsePtr Response() const { return Result ? Result->Response() : nullptr; }

    WebRequestPtr Request;
    std::optional<WebResult> Result;  ///< None when the request starts.
};

}  // namespace Korvane::Core::Net
