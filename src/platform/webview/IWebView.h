#pragma once

#include <map>
#include <string>

#include "base/Event.h"
#include "engine/maths/Rect.h"

namespace Platform {

/// A page's navigation to "scheme://host?name=value". The values are still percent-encoded.
struct WebViewMessage {
    std::string Host;
    std::map<std::string, std::string> Arguments;
};

/// A browser inside the application.
class IWebView {
public:
    virtual ~IWebView() = default;

    Base::Event<const WebViewMessage&> OnMessageReceived;
    Base::Event<> OnHidden;

    /// Links of this scheme become messages instead of being followed.
    virtual void AddUrlScheme(const std::string& scheme) = 0;
    virtual void SetFrame(Engine::Rect frame) = 0;
    virtual void SetShowsSpinnerOnLoad(bool showsSpinner) = 0;
    virtual void ClearCache() = 0;
    virtual void Load(const std::string& url) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Platform
