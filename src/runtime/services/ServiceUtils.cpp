#include "runtime/services/ServiceUtils.h"

namespace Korvane::Kdk::Services::Common::ServiceUtils {

bool IsNetworkConnectionProblemOrInternetIsUnreachable(const Core::ErrorHandling::ErrorInfo<>& errorInfo) {
    using enum Core::Net::WebError;
    const auto& inner = errorInfo.InnerError();
    const auto* web = inner ? inner->Error().As<Core::Net::WebErrorInfo<Core::Net::WebError>>() : nullptr;
    if (!web) return false;
    const auto kind = web->ErrorType;
    return kind == NoInternet || kind == NoDns || kind == Timeout || kind == NetworkingError;
}

}  // namespace Korvane::Kdk::Services::Common::ServiceUtils
