#pragma once

#include <string>

#include "base/Event.h"

/// Lets any view or controller use the one web view. Without a connector nothing happens.
namespace Skerrow::Game::WebViewUtils {

/// Covers the game while the real page's address is being worked out.
inline constexpr const char* BlankPage = "about:blank";

inline Base::Event<const std::string&, bool> WebViewRequested;
inline Base::Event<> WebViewDismissRequest;
/// Carries the address that was last asked for.
inline Base::Event<const std::string&> WebViewDismissed;

/// Without `showImmediately` the page is only loaded, into a view that may be open already.
inline void Show(const std::string& url, bool showImmediately) {
    WebViewRequested.Raise(url, showImmediately);
}

inline void Hide() {
    WebViewDismissRequest.Raise();
}

inline void FireWebViewDismissed(const std::string& url) {
    WebViewDismissed.Raise(url);
}

}  // namespace Skerrow::Game::WebViewUtils
