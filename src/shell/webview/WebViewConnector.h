#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/webview/IWebView.h"

namespace Skerrow::Game::Connectors {

/// Answers `WebViewUtils` with one web view that fills the screen, and obeys what its pages ask.
class WebViewConnector : public Engine::Component {
public:
    /// A page talks to the game by navigating to "skerrowview://close" or "skerrowview://move?url=...".
    static constexpr const char* WebScheme = "skerrowview";

    void Initialize(Platform::IWebView& webView) { _webView = &webView; }

private:
    void OnCreate() override;
    void OnStart() override;

    void OnRequested(const std::string& url, bool showImmediately);
    void OnPageMessage(const Platform::WebViewMessage& message);

    Platform::IWebView* _webView = nullptr;
    std::string _lastUrl;
};

}  // namespace Skerrow::Game::Connectors
