#pragma once

#include <mutex>

#include "base/Owner.h"
#include "tracking/model/Taxonomy.h"
#include "tracking/model/TrackAppLoadIdProviderBase.h"

namespace Korvane::Kdk::Services::Track {

/// Makes one cold id for the process and a warm one at each refresh, and puts the current one on every request of the
/// service client. Nothing that fails in it reaches the caller.
class TrackAppLoadIdProvider final : public TrackAppLoadIdProviderBase {
public:
    static constexpr const char* PREFS_COLD_APP_LOAD_ID_KEY = "Korvane_KDK_Services_Track_cold_app_load_id";
    static constexpr const char* PREFS_COLD_APP_LOAD_ID_COUNT_KEY =
        "Korvane_KDK_Services_Track_cold_app_load_id_counter";
    /// Present only while the report of a warm id has not been accepted.
    static constexpr const char* PREFS_WARM_APP_LOAD_ID_KEY = "Korvane_KDK_Services_Track_warm_app_load_id";
    static constexpr const char* PREFS_APP_VERSION_KEY = "Korvane_KDK_Services_Track_app_version";

    TrackAppLoadIdProvider(Core::Util::PreferencesBase& prefs, ServiceClientBase& serviceClient, TrackHooks& trackHooks,
                           std::string appVersion, bool initializeForServer);

    /// A client's ids are odd and a server's even.
    static std::int64_t GenerateAppLoadId(bool generateForServer);
    static std::int64_t ComputeServerLoadId(std::int64_t appLoadId);

    std::optional<std::int64_t> CurrentAppLoadId(TrackServiceBase& trackService) override;
    std::optional<std::int64_t> ColdAppLoadId(TrackServiceBase& trackService) override;
    std::optional<std::int64_t> InitializeAppLoadId(TrackServiceBase& trackService,
                                                    std::string_view action = DefaultAppLoadAction,
                                                    bool analyticsTriggered = false) override;
    std::optional<std::int64_t> RefreshAppLoadId(TrackServiceBase& trackService,
                                                 std::string_view action = DefaultAppLoadAction,
                                                 bool analyticsTriggered = false) override;

private:
    void StartColdLoad(TrackServiceBase& trackService, const Taxonomy& action);
    void TrackColdAppLoadIdMetadata(TrackServiceBase& trackService, const Taxonomy& action, std::int64_t previousCold);
    std::int64_t StartWarmLoad(TrackServiceBase& trackService, const Taxonomy& action);
    void ForgetWarmId(std::int64_t id);

    // A report comes back here for the id that its own records carry.
    std::recursive_mutex _appLoadIdLock;
    Core::Util::PreferencesBase& _prefs;
    ServiceClientBase& _serviceClient;
    TrackHooks& _trackHooks;
    const std::string _appVersion;
    const bool _initializeForServer;
    std::optional<std::int64_t> _currentAppLoadId;
    std::optional<std::int64_t> _coldAppLoadId;
    std::int64_t _warmAppLoadIdCounter = 0;
    Base::Owner _pendingReports;
};

}  // namespace Korvane::Kdk::Services::Track
