#pragma once

#include "base/Exception.h"
#include "runtime/web/WebResult.h"

namespace Korvane::Kdk::Services::Common {

/// An error that a service has reported.
struct ServiceException : Base::Exception {
    ServiceException(const std::string& category, const std::string& message, Core::Net::WebHeaders responseHeaders)
        : Exception("Service error: " + category + " - " + message),
          ServiceMessage(message),
          ErrorCategory(category),
          ResponseHeaders(std::move(responseHeaders)) {}

    std::string ServiceMessage;
    std::string ErrorCategory;
    Core::Net::WebHeaders ResponseHeaders;
};

/// A service that could not be reached.
struct ConnectException : Base::Exception {
    ConnectException(Core::Net::WebError error, const std::string& message, int errorCode)
        : Exception(Base::Format("Failed to connect to server: {0}, error code: {1}, message: {2}", error, errorCode,
                                 message)) {}
};

}  // namespace Korvane::Kdk::Services::Common
