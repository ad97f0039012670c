/*
 * Builds the two kinds of `WebResult` and their printable forms. The success constructor leaves
 * the base `Result` at its default, while the failure constructor hands it a `WebErrorInfo`.
 * `TextOf` is defined here because the header only forward-declares `WebRequestBase`.
 */
#include "runtime/web/WebResult.h"

#include "base/Text.h"
#include "runtime/web/WebRequestBase.h"

namespace Korvane::Core::Net {

std::string HttpVerb(WebMethod method) {
    // The enumerator's name is the verb, so `Delete` becomes "DELETE"; renaming an enumerator
    // would change the verb.
    return Base::ToUpper(Base::EnumName(method));
}

std::string TextOf(const WebRequestPtr& request) {
    return Base::ToString(request);
}

WebResult::WebResult(WebRequestPtr request, WebResponsePtr response)
    : _request(std::move(request)), _response(std::move(response)) {}

// The base is initialised before the members, so the error info copies the two pointers before
// they are moved from. Both holders then share the same request and response.
WebResult::WebResult(WebRequestPtr request, WebResponsePtr response, bool isRetryable, WebError error,
                     std::optional<std::string> message, ErrorHandling::OptionalErrorInfo<> innerError,
                     std::exception_ptr exception)
    : Result(ErrorHandling::ErrorInfo<WebErrorInfo<WebError>>({error, request, response}, std::move(message),
                                                              std::move(innerError), std::move(exception))),
      _request(std::move(request)),
      _response(std::move(response)),
      _isRetryable(isRetryable) {}

std::string WebResult::ToString() const {
    if (PeekSuccessful()) return Base::Format("Success - Request: {0}\nResponse: {1}", _request, _response);
    return Base::Format("Error - Error Info: {0}, Retryable: {1}, Request: {2}\nResponse: {3}", PeekErrorInfo(),
                        _isRetryable, _request, _response);
}

}  // namespace Korvane::Core::Net
