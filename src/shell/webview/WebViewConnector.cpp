/*
 * Connects the `WebViewUtils` events to one web view. Requests to show or hide arrive as events, a
 * page's wishes arrive as messages, and hiding the view reports the last requested address.
 * `Initialize` must come before `OnCreate`, which uses the view at once.
 */
#include "shell/webview/WebViewConnector.h"

#include "base/Encoding.h"
#include "base/Regex.h"
#include "engine/host/Host.h"
#include "game/foundation/logging/Logger.h"
#include "shell/webview/WebViewUtils.h"

namespace Skerrow::Game::Connectors {

namespace {

constexpr std::string_view Close = "close";
constexpr std::string_view Move = "move";

void LogMoveError(const std::string& cause) {
    Logging::Logger::Error("GDPR Webview move error. Cause : " + cause);
}

void MoveToBrowser(const Platform::WebViewMessage& message) {
    const auto argument = message.Arguments.find("url");
    if (argument == message.Arguments.end()) return LogMoveError("The page gave no address");

    // Any other scheme would let a page open files or start programs.
    static const Base::Regex WebAddress("(?i)^https?://");
    const std::string url = Base::PercentDecode(argument->second);
    if (!WebAddress.IsMatch(url)) return LogMoveError("The address is neither http nor https");
    if (!Engine::Host::Current().OpenUrl(url)) LogMoveError("The browser could not be started");
}

}  // namespace

void WebViewConnector::OnCreate() {
    Follow(_webView->OnMessageReceived, [this](const Platform::WebViewMessage& message) { OnPageMessage(message); });
    // Passes a copy, since a listener may ask for another page at once, and that overwrites
    // `_lastUrl` while later listeners still read the argument.
    Follow(_webView->OnHidden, [this] { WebViewUtils::FireWebViewDismissed(std::string(_lastUrl)); });
    Follow(WebViewUtils::WebViewDismissRequest, [this] { _webView->Hide(); });
    Follow(WebViewUtils::WebViewRequested, std::bind_front(&WebViewConnector::OnRequested, this));
}

void WebViewConnector::OnStart() {
    _webView->SetShowsSpinnerOnLoad(true);
    _webView->AddUrlScheme(WebScheme);
    _webView->SetFrame(Engine::Rect::Between({}, Engine::Host::Current().Screen().Size()));
}

void WebViewConnector::OnRequested(const std::string& url, bool showImmediately) {
    // Set before the view is touched, so that a dismissal during loading already reports the new
    // address.
    _lastUrl = url;
    _webView->SetShowsSpinnerOnLoad(true);
    _webView->ClearCache();
    if (showImmediately) _webView->Show();
    _webView->Load(url);
}

void WebViewConnector::OnPageMessage(const Platform::WebViewMessage& message) {
    if (message.Host == Close) _webView->Hide();
    if (message.Host == Move) MoveToBrowser(message);
}

}  // namespace Skerrow::Game::Connectors
