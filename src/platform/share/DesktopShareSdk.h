#pragma once

#include <set>
#include <vector>

#include "base/Event.h"
#include "platform/StandIn.h"
#include "platform/share/IShareSdk.h"

namespace Platform {

/// Puts whatever is shared, by any service, on the clipboard.
class DesktopShareSdk final : public IShareSdk, private StandIn {
public:
    struct Share {
        /// None for a text that was handed to a package's application.
        std::optional<ShareService> Service;
        ShareContent Content;
    };

    std::set<ShareService> MissingServices;
    std::set<std::string> MissingPackages;

    std::vector<Share> Shares;
    /// Carries whether the clipboard took the text.
    Base::Event<bool> OnCopied;

    bool IsAvailable(ShareService service) const override { return !MissingServices.contains(service); }
    void Show(ShareService service, ShareContent content) override { Copy({service, std::move(content)}); }
    bool HasLaunchIntent(const std::string& package) const override { return !MissingPackages.contains(package); }
    void SendMessageViaApp(const std::string&, const std::string& text, const std::string&) override {
        Copy({.Content = {.Text = text}});
    }

private:
    void Copy(const Share& share);
};

}  // namespace Platform
