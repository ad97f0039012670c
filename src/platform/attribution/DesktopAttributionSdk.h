#pragma once

#include <map>
#include <optional>

#include "platform/attribution/IAttributionSdk.h"

namespace Platform {

/// Keeps in memory what the service would have been told: nothing before the start, and nothing after forget-me.
class DesktopAttributionSdk final : public IAttributionSdk {
public:
    /// None until it is started.
    std::optional<AttributionConfiguration> Configuration;
    bool IsForgotten = false;
    std::vector<AttributionEvent> Events;
    std::map<std::string, std::string> SessionParameters;
    std::vector<std::string> OpenedUrls;

    void Start(const AttributionConfiguration& configuration) override { Configuration = configuration; }
    void TrackEvent(AttributionEvent event) override;
    void AddSessionCallbackParameter(const std::string& key, const std::string& value) override;
    void RemoveSessionCallbackParameter(const std::string& key) override { SessionParameters.erase(key); }
    void AppWillOpenUrl(const std::string& url) override;
    void ForgetMe() override { IsForgotten = true; }
    std::string AdId() const override;

private:
    bool IsTracking() const { return Configuration && !IsForgotten; }
};

}  // namespace Platform
