#pragma once

#include <set>

#include "platform/StandIn.h"
#include "platform/webview/IWebView.h"

namespace Platform {

/// Loads nothing: a panel says which page would be there, and lets the player close it.
class DesktopWebView final : public IWebView, private StandIn {
public:
    /// It has been shown, hidden or sent to another page.
    Base::Event<> OnChanged;

    bool IsShown() const { return _shown; }
    const std::string& Url() const { return _url; }
    Engine::Rect Frame() const { return _frame; }
    bool ShowsSpinnerOnLoad() const { return _showsSpinner; }

    /// Does what a link on the page would.
    void Navigate(const std::string& url);

    void AddUrlScheme(const std::string& scheme) override { _schemes.insert(scheme); }
    void SetFrame(Engine::Rect frame) override { _frame = frame; }
    void SetShowsSpinnerOnLoad(bool showsSpinner) override { _showsSpinner = showsSpinner; }
    void ClearCache() override {}
    void Load(const std::string& url) override;
    void Show() override;
    void Hide() override;

private:
    std::set<std::string> _schemes;
    std::string _url;
    Engine::Rect _frame;
    bool _showsSpinner = false;
    bool _shown = false;
};

}  // namespace Platform
