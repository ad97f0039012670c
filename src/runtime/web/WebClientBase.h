#pragma once

#include <functional>

#include "base/Encoding.h"
#include "runtime/web/WebRequestBase.h"

namespace Korvane::Core::Net {

/// Makes requests, and raises their events as its own. Once disposed it gives null; requests already made go on.
class WebClientBase {
public:
    virtual ~WebClientBase() = default;

    virtual WebRequestPtr CreateRequest(WebMethod method, std::string url, std::optional<std::string> payload = {}) = 0;

    /// A form post.
    WebRequestPtr CreateRequest(std::string url, const std::optional<Base::FormFields>& parameters);

    virtual void Dispose() = 0;

    // Both are copied into each new request.

    /// Is given a request just before it is sent, and may change it.
    std::function<void(WebRequestBase&)> RewriteHook;
    bool HoldCompletion = false;

    Base::Event<const WebRequestEventArgs&> OnRequestStarted;
    Base::Event<const WebRequestEventArgs&> OnError;
    Base::Event<const WebRequestEventArgs&> OnSuccess;
};

}  // namespace Korvane::Core::Net
