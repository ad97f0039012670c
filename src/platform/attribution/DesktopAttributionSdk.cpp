#include "platform/attribution/DesktopAttributionSdk.h"

#include "engine/host/Host.h"

namespace Platform {

void DesktopAttributionSdk::TrackEvent(AttributionEvent event) {
    if (IsTracking()) Events.push_back(std::move(event));
}

void DesktopAttributionSdk::AddSessionCallbackParameter(const std::string& key, const std::string& value) {
    SessionParameters[key] = value;
}

void DesktopAttributionSdk::AppWillOpenUrl(const std::string& url) {
    if (IsTracking()) OpenedUrls.push_back(url);
}

std::string DesktopAttributionSdk::AdId() const {
    return IsTracking() ? "ad-" + Engine::Host::Current().Device().InstallId : "";
}

}  // namespace Platform
