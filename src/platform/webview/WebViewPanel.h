#pragma once

#include <vector>

#include "engine/ui/Ui.h"
#include "platform/webview/DesktopWebView.h"

namespace Platform {

/// Shows which page the web view's stand-in has been sent to.
class WebViewPanel : public Engine::Component {
public:
    struct Look {
        Engine::Handle<Engine::GameObject> Root;
        Engine::Handle<Engine::Text> Address;
        Engine::Handle<Engine::Image> Spinner;
        std::vector<Engine::Handle<Engine::Button>> CloseButtons;
    };

    explicit WebViewPanel(Look look);
    void Initialize(DesktopWebView& webView);

private:
    void Refresh(const DesktopWebView& webView);

    Look _look;
};

}  // namespace Platform
