#include "tracking/batched/TrackAppLoadIdProvider.h"

#include <limits>

#include "base/Random.h"
#include "core/device/DeviceInfo.h"
#include "core/preferences/PreferencesBase.h"
#include "engine/host/Host.h"
#include "runtime/services/ServiceClientBase.h"
#include "tracking/model/TrackCallFactoryBase.h"
#include "tracking/model/TrackHooks.h"
#include "tracking/model/TrackServiceBase.h"
#include "tracking/model/TrackServiceConstants.h"

namespace Korvane::Kdk::Services::Track {

namespace {

using Core::Platform::DeviceInfo;

constexpr const char* SdkVersion = "2.1.2";

Taxonomy ActionTaxonomy(std::string_view action, bool analyticsTriggered) {
    Taxonomy taxonomy;
    (analyticsTriggered ? taxonomy.Kingdom : taxonomy.Phylum) = action;
    return taxonomy;
}

/// The counts by which a load is reported.
class LoadReport {
public:
    explicit LoadReport(TrackServiceBase& service) : _service(service) {}

    void Put(std::string counter, std::int64_t value, Taxonomy taxonomy = {}) {
        if (const TrackCallFactoryBase* factory = _service.GetTrackCallFactory()) {
            _calls.push_back(factory->CreateCountTrack({std::move(counter), value, std::move(taxonomy)}));
        }
    }

    void PutIfValidKingdomSet(std::string counter, const std::string& kingdom) {
        if (!kingdom.empty() && kingdom != DeviceInfo::UnknownValue) Put(std::move(counter), 1, {.Kingdom = kingdom});
    }

    Base::Task<LogBatchOutcome> Send() const { return _service.LogBatch(_calls); }

private:
    TrackServiceBase& _service;
    TrackCallList _calls;
};

}  // namespace

TrackAppLoadIdProvider::TrackAppLoadIdProvider(Core::Util::PreferencesBase& prefs, ServiceClientBase& serviceClient,
                                               TrackHooks& trackHooks, std::string appVersion, bool initializeForServer)
    : _prefs(prefs),
      _serviceClient(serviceClient),
      _trackHooks(trackHooks),
      _appVersion(std::move(appVersion)),
      _initializeForServer(initializeForServer) {}

std::int64_t TrackAppLoadIdProvider::GenerateAppLoadId(bool generateForServer) {
    const auto id = static_cast<std::int64_t>(Base::Random::Bits());
    return generateForServer ? ComputeServerLoadId(id) : id | 1;
}

std::int64_t TrackAppLoadIdProvider::ComputeServerLoadId(std::int64_t appLoadId) {
    const std::int64_t even = appLoadId & ~std::int64_t{1};
    return even == std::numeric_limits<std::int64_t>::min() ? even + 2 : even;
}

std::optional<std::int64_t> TrackAppLoadIdProvider::CurrentAppLoadId(TrackServiceBase& trackService) {
    const std::lock_guard lock(_appLoadIdLock);
    InitializeAppLoadId(trackService, "CurrentAppLoadId", false);
    return _currentAppLoadId;
}

std::optional<std::int64_t> TrackAppLoadIdProvider::ColdAppLoadId(TrackServiceBase& trackService) {
    return InitializeAppLoadId(trackService, "ColdAppLoadId", false);
}

std::optional<std::int64_t> TrackAppLoadIdProvider::InitializeAppLoadId(TrackServiceBase& trackService,
                                                                        std::string_view action,
                                                                        bool analyticsTriggered) {
    const std::lock_guard lock(_appLoadIdLock);
    try {
        if (!_coldAppLoadId) StartColdLoad(trackService, ActionTaxonomy(action, analyticsTriggered));
    } catch (...) {
        // The id is good even if it could not be saved or reported.
    }
    return _coldAppLoadId;
}

std::optional<std::int64_t> TrackAppLoadIdProvider::RefreshAppLoadId(TrackServiceBase& trackService,
                                                                     std::string_view action, bool analyticsTriggered) {
    const std::lock_guard lock(_appLoadIdLock);
    InitializeAppLoadId(trackService, "OnRefreshAppLoadId", analyticsTriggered);
    try {
        return StartWarmLoad(trackService, ActionTaxonomy(action, analyticsTriggered));
    } catch (...) {
        return std::nullopt;
    }
}

void TrackAppLoadIdProvider::StartColdLoad(TrackServiceBase& trackService, const Taxonomy& action) {
    const std::int64_t id = GenerateAppLoadId(_initializeForServer);
    _currentAppLoadId = _coldAppLoadId = id;

    const std::int64_t previousCold = _prefs.GetLong(PREFS_COLD_APP_LOAD_ID_KEY, id);
    _prefs.SetLong(PREFS_COLD_APP_LOAD_ID_KEY, id);
    _prefs.SetLong(PREFS_COLD_APP_LOAD_ID_COUNT_KEY, _prefs.GetLong(PREFS_COLD_APP_LOAD_ID_COUNT_KEY) + 1);
    _serviceClient.SetKtAppLoadId(ComputeServerLoadId(id));
    TrackColdAppLoadIdMetadata(trackService, action, previousCold);

    _prefs.DeleteKey(PREFS_WARM_APP_LOAD_ID_KEY);
    _prefs.Save();
    _trackHooks.RaiseAppLoadIdInitialized(id);
}

void TrackAppLoadIdProvider::TrackColdAppLoadIdMetadata(TrackServiceBase& trackService, const Taxonomy& action,
                                                        std::int64_t previousCold) {
    LoadReport report(trackService);
    report.Put("cold_app_load_id", previousCold, action);
    report.Put("server_load_id", ComputeServerLoadId(*_coldAppLoadId));
    report.Put("kdk_version", 1, {.Kingdom = "track", .Phylum = SdkVersion});
    report.Put("kdk_language", 1, {.Kingdom = "track", .Phylum = std::string(TrackServiceConstants::SdkLanguage)});
    report.PutIfValidKingdomSet("client_build_version", _appVersion);
    report.PutIfValidKingdomSet("client_os_version", DeviceInfo::OperatingSystem());
    report.PutIfValidKingdomSet("client_make", DeviceInfo::DeviceName());
    report.PutIfValidKingdomSet("client_model_version", DeviceInfo::DeviceModel());
    report.PutIfValidKingdomSet("client_network_carrier", DeviceInfo::CarrierName());
    report.PutIfValidKingdomSet("client_network_connection", DeviceInfo::ConnectionType());
    report.Put("cold_app_load_counter", _prefs.GetLong(PREFS_COLD_APP_LOAD_ID_COUNT_KEY));
    if (!_appVersion.empty() && _appVersion != _prefs.GetString(PREFS_APP_VERSION_KEY)) {
        // In megabytes, whatever the counter's name says.
        report.PutIfValidKingdomSet("device_memory_capacity_bytes", Base::ToString(DeviceInfo::DeviceMemoryMB()));
        _prefs.SetString(PREFS_APP_VERSION_KEY, _appVersion);
    }
    report.PutIfValidKingdomSet("time_zone", DeviceInfo::TimeZone());
    report.PutIfValidKingdomSet("locale", Base::ReplaceAll(DeviceInfo::LocaleCode(), "-", "_"));
    report.Put("remaining_device_memory_mb", 1, {.Kingdom = Base::ToString(DeviceInfo::RemainingMemoryMB())});
    if (const Engine::Host* host = Engine::Host::Find(); host && !host->Device().Model.empty()) {
        report.Put("device_model", 1, {.Kingdom = host->Device().Model});
    }
    report.PutIfValidKingdomSet("android_id", DeviceInfo::AndroidId());
    report.PutIfValidKingdomSet("google_aid", DeviceInfo::GoogleAdvertisingId());
    report.Send();
}

std::int64_t TrackAppLoadIdProvider::StartWarmLoad(TrackServiceBase& trackService, const Taxonomy& action) {
    const std::int64_t coldId = _coldAppLoadId.value();
    if (_prefs.HasKey(PREFS_WARM_APP_LOAD_ID_KEY))
        trackService.LogCount({.Counter = "warm_app_load_id", .Value = coldId});

    const std::int64_t id = GenerateAppLoadId(_initializeForServer);
    const std::int64_t serverId = ComputeServerLoadId(id);
    _currentAppLoadId = id;
    _serviceClient.SetKtAppLoadId(serverId);
    _prefs.SetLong(PREFS_WARM_APP_LOAD_ID_KEY, id);

    LoadReport report(trackService);
    report.Put("warm_app_load_id", coldId, action);
    report.Put("server_load_id", serverId);
    report.Put("warm_app_load_counter", ++_warmAppLoadIdCounter);
    // A batched service answers at once. Any other needs this thread for its traffic, so it is not waited for.
    report.Send().OnComplete(_pendingReports.Guard([this, id](const Base::Task<LogBatchOutcome>& sent) {
        if (sent.IsSucceeded() && sent.Result().IsSuccessful()) ForgetWarmId(id);
    }));

    if (_prefs.IsChanged()) _prefs.Save();
    _trackHooks.RaiseAppLoadIdRefreshed(id);
    return id;
}

void TrackAppLoadIdProvider::ForgetWarmId(std::int64_t id) {
    const std::lock_guard lock(_appLoadIdLock);
    if (_currentAppLoadId != id) return;
    _prefs.DeleteKey(PREFS_WARM_APP_LOAD_ID_KEY);
    _prefs.Save();
}

}  // namespace Korvane::Kdk::Services::Track
