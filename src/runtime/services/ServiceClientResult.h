#pragma once

#include "base/Task.h"
#include "base/Value.h"
#include "runtime/web/BlankTokens.h"
#include "runtime/web/WebResult.h"

namespace Korvane::Kdk::Services::Common {

NAMED_ENUM(TransportError, None = 1, Unknown = -1, InternalError = -2, CouldNotSerializeRequest = -3,
           CouldNotDeserializeResponse = -4, Timeout = -5, PreconditionFailed = -6);

using TransportErrorInfo = Core::ErrorHandling::ErrorInfo<Core::Net::WebErrorInfo<TransportError>>;

/// The outcome of one service request. The request and the response are null where there was none.
template <class T>
class ServiceClientResult : public Core::ErrorHandling::Result<Core::Net::WebErrorInfo<TransportError>> {
public:
    ServiceClientResult(T value, Core::Net::WebRequestPtr request, Core::Net::WebResponsePtr response)
        : _responseValue(std::move(value)), _request(std::move(request)), _response(std::move(response)) {}

    ServiceClientResult(TransportError error, Core::Net::WebRequestPtr request, Core::Net::WebResponsePtr response,
                        std::optional<std::string> message = {},
                        Core::ErrorHandling::OptionalErrorInfo<> innerError = {}, bool isRetryable = false)
        : ServiceClientResult(TransportErrorInfo({error, request, response}, std::move(message), std::move(innerError)),
                              request, response, isRetryable) {}

    ServiceClientResult(TransportErrorInfo errorInfo, Core::Net::WebRequestPtr request,
                        Core::Net::WebResponsePtr response, bool isRetryable)
        : Result(std::move(errorInfo)),
          _request(std::move(request)),
          _response(std::move(response)),
          _isRetryable(isRetryable) {}

    const T& ResponseValue() const { return _responseValue; }
    const Core::Net::WebRequestPtr& Request() const { return _request; }
    const Core::Net::WebResponsePtr& Response() const { return _response; }

    /// Whether the same request may succeed when it is sent again.
    bool IsRetryable() const { return _isRetryable; }

    /// Without any token.
    std::string ToString() const override {
        const std::string request = Core::Net::TextOf(_request);
        if (!PeekSuccessful()) {
            return Base::Format("Error: Info={0}, Request={1}, Response={2}, IsRetryable={3}", PeekErrorInfo(), request,
                                _response, _isRetryable);
        }
        const std::string value = Core::Net::BlankTokens(Core::Util::StringUtil::ToStringInvariant(_responseValue));
        return Base::Format("Success: ResponseValue={0}, Request={1}, Response={2}, IsRetryable={3}", value, request,
                            _response, _isRetryable);
    }

private:
    T _responseValue{};
    Core::Net::WebRequestPtr _request;
    Core::Net::WebResponsePtr _response;
    bool _isRetryable = false;
};

using StringResult = ServiceClientResult<std::string>;
using JsonResult = ServiceClientResult<Base::Dictionary>;

}  // namespace Korvane::Kdk::Services::Common
