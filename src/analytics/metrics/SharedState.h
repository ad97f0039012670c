#pragma once

#include <string>
#include <string_view>

#include "analytics/metrics/AnalyticsSettings.h"
#include "analytics/metrics/adapters/LogBuilders.h"
#include "analytics/metrics/adapters/TrackServiceBase.h"

namespace Korvane::Core::Util {
class PreferencesBase;
}

namespace Korvane::Metrics::Analytics {

/// What the service and the telemetry of one package have in common.
struct SharedState {
    using DeviceInfo = Core::Platform::DeviceInfo;

    /// "InMainMenu", or "InMainMenu-shop" with user data.
    static std::string GetCurrentGamePhase(GamePhase phase, std::string_view userData);

    /// Fills all but the category.
    void FillBuilder(Adapters::LogBuilderBase& builder, GamePhase phase, std::string_view userData) const;
    void FillBuilder(Adapters::LogBuilderBase& builder) const;

    /// A count that belongs to the current session.
    void LogSessionCount(const std::string& counter, std::int64_t value, const Adapters::Taxonomy& taxonomy) const;

    const AnalyticsSettings Settings;
    Adapters::TrackServiceBase& TrackServiceFacade;
    Core::Util::PreferencesBase& Preferences;

    const std::string CachedDeviceModel = DeviceInfo::DeviceModel();
    const Core::Platform::ClientId CachedClientId = DeviceInfo::ClientId();
    const double CachedDeviceMemoryMB = DeviceInfo::DeviceMemoryMB();
    const std::string CachedCarrierName = DeviceInfo::CarrierName();

    bool HasStarted = false;
    bool IsOffline = false;
    std::string SessionId;  ///< Empty before the start and after the shutdown.
    GamePhase CurrentGamePhase = GamePhase::InGame;
    std::string CurrentUserData;
};

}  // namespace Korvane::Metrics::Analytics
