/*
 * Builds a form post on top of the virtual `CreateRequest`, whose null passes through untouched.
 * Without parameters the post gets neither body nor content type.
 */
#include "runtime/web/WebClientBase.h"

namespace Korvane::Core::Net {

WebRequestPtr WebClientBase::CreateRequest(std::string url, const std::optional<Base::FormFields>& parameters) {
    const WebRequestPtr request = CreateRequest(WebMethod::Post, std::move(url));
    if (request && parameters) {
        request->SetBytes(Base::FormEncode(*parameters));
        request->Headers()["Content-Type"] = "application/x-www-form-urlencoded";
    }
    return request;
}

}  // namespace Korvane::Core::Net
