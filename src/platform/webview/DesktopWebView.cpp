#include "platform/webview/DesktopWebView.h"

#include "base/Regex.h"
#include "base/Text.h"

namespace Platform {

namespace {

std::map<std::string, std::string> ReadArguments(std::string_view query) {
    std::map<std::string, std::string> arguments;
    for (const std::string_view field : Base::Split(query, '&')) {
        const std::size_t equals = field.find('=');
        if (equals != std::string_view::npos) arguments.emplace(field.substr(0, equals), field.substr(equals + 1));
    }
    return arguments;
}

}  // namespace

void DesktopWebView::Navigate(const std::string& url) {
    static const Base::Regex SchemeHostAndQuery(R"(^([^:/]+)://([^/?]*)[^?]*\??(.*)$)");
    const auto parts = SchemeHostAndQuery.Match(url);
    if (!parts || !_schemes.contains(parts->at(1))) return Load(url);

    const WebViewMessage message{.Host = parts->at(2), .Arguments = ReadArguments(parts->at(3))};
    Later([this, message] { OnMessageReceived.Raise(message); });
}

void DesktopWebView::Load(const std::string& url) {
    _url = url;
    OnChanged.Raise();
}

void DesktopWebView::Show() {
    _shown = true;
    OnChanged.Raise();
}

void DesktopWebView::Hide() {
    if (!std::exchange(_shown, false)) return;
    OnChanged.Raise();
    Later([this] { OnHidden.Raise(); });
}

}  // namespace Platform
