#include "platform/webview/WebViewPanel.h"

namespace Platform {

WebViewPanel::WebViewPanel(Look look) : _look(std::move(look)) {
    _look.Root->SetActive(false);
}

void WebViewPanel::Initialize(DesktopWebView& webView) {
    Follow(webView.OnChanged, [this, &webView] { Refresh(webView); });
    for (const auto& button : _look.CloseButtons) Follow(button->OnClick, [&webView] { webView.Hide(); });
}

void WebViewPanel::Refresh(const DesktopWebView& webView) {
    const std::string& url = webView.Url();
    const bool isBlank = url.starts_with("about:");
    _look.Root->SetActive(webView.IsShown());
    _look.Spinner->Object().SetActive(isBlank && webView.ShowsSpinnerOnLoad());
    // The query may hold the player's PIN.
    _look.Address->SetLiteral(isBlank ? "" : url.substr(0, url.find('?')));
}

}  // namespace Platform
