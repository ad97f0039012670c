#include "analytics/metrics/SharedState.h"

namespace Korvane::Metrics::Analytics {

std::string SharedState::GetCurrentGamePhase(GamePhase phase, std::string_view userData) {
    std::string text = Base::EnumName(phase);
    if (!userData.empty()) text.append("-").append(userData);
    return text;
}

void SharedState::FillBuilder(Adapters::LogBuilderBase& builder, GamePhase phase, std::string_view userData) const {
    builder.GamePhase = GetCurrentGamePhase(phase, userData);
    builder.AppVersion = Settings.AppVersion;
    builder.MemoryUsageMB = DeviceInfo::CurrentMemoryMB();
    builder.SessionId = SessionId.empty() ? std::nullopt : std::optional(SessionId);
    builder.DeviceModel = CachedDeviceModel;
    builder.ClientId = CachedClientId;
    builder.DeviceMemoryMB = CachedDeviceMemoryMB;
    builder.CarrierName = CachedCarrierName;
}

void SharedState::FillBuilder(Adapters::LogBuilderBase& builder) const {
    FillBuilder(builder, CurrentGamePhase, CurrentUserData);
}

void SharedState::LogSessionCount(const std::string& counter, std::int64_t value,
                                  const Adapters::Taxonomy& taxonomy) const {
    TrackServiceFacade.LogCount(counter, value, taxonomy, SessionId);
}

}  // namespace Korvane::Metrics::Analytics
