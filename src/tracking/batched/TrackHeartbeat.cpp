#include "tracking/batched/TrackHeartbeat.h"

#include <numeric>
#include <utility>

#include "runtime/services/ServicesCommonPackage.h"
#include "tracking/batched/BatchedTrackServiceBase.h"
#include "tracking/model/TrackCallFactoryBase.h"
#include "tracking/model/TrackHooks.h"
#include "tracking/model/TrackServiceConstants.h"

namespace Korvane::Kdk::Services::Track {

namespace {

using Core::Util::PeriodicJobSchedulerSettings;
using Core::Util::PeriodicJobSchedulerState;

PeriodicJobSchedulerSettings Every(Base::TimeSpan interval) {
    PeriodicJobSchedulerSettings::Builder builder;
    builder.Interval = interval;
    return builder.Build().value();
}

/// Such as "0:0;1:4;2:7".
std::string StatsText(const std::vector<int>& counts) {
    std::vector<std::string> entries;
    for (const TrackApi* api : TrackApi::TrackApis())
        entries.push_back(Base::Format("{0}:{1}", api->Id, counts[api->Id]));
    return Base::Join(";", entries);
}

}  // namespace

std::optional<TrackHeartbeatSettings> TrackHeartbeatSettings::Builder::Build() const {
    if (!Core::ErrorHandling::Preconditions::True(Interval > Base::TimeSpan::Zero(), "Interval > TimeSpan.Zero"))
        return std::nullopt;
    return *this;
}

TrackHeartbeat::TrackHeartbeat(BatchedTrackServiceBase& batchedTrackService, Core::Util::IHeartBeat& heartBeat,
                               TrackHooksBase& trackHooks, Common::ServicesCommonPackageBase& servicesCommon,
                               const std::optional<TrackHeartbeatSettings>& settings)
    : _batchedTrackService(batchedTrackService),
      _servicesCommon(servicesCommon),
      _settings(settings.value_or(TrackHeartbeatSettings())),
      _jobScheduler(heartBeat, Every(_settings.Interval)) {
    ResetApiStats();
    _jobScheduler.Start(_settings.Interval);
    _subscriptions.Follow(_jobScheduler.OnUpdate, [this] { Heartbeat(); });
    _subscriptions.Follow(trackHooks.AppLoadIdInitialized,
                          [this](const auto& cold) { _coldAppLoadId = cold.AppLoadId; });
    _subscriptions.Follow(trackHooks.TrackCallsGenerated, [this](const auto& calls) { OnTrackCallsGenerated(calls); });
    _subscriptions.Follow(batchedTrackService.OnBatchFlush, [this](const auto& flush) { OnBatchFlush(flush); });
}

void TrackHeartbeat::Dispose() {
    if (std::exchange(_disposed, true)) return;
    _jobScheduler.Dispose();
    _subscriptions.CutTies();
}

void TrackHeartbeat::Heartbeat() {
    const std::vector<int> counts = ResetApiStats();
    const TrackCallFactoryBase* factory = _batchedTrackService.GetTrackCallFactory();
    if (!factory || !IsSampled()) return;

    const TrackCallPtr report = factory->CreateCountTrack({
        .Counter = std::string(TrackServiceConstants::SdkLanguage),
        .Value = std::accumulate(counts.begin(), counts.end(), std::int64_t{0}),
        .Taxonomy = {.Kingdom = _settings.InitializeForServer ? "ServerKDKHeartbeatV1.0" : "MobileKDKHeartbeatV1.0",
                     .Class = _servicesCommon.Settings().KorvaneAppId,
                     .Family = std::to_string(_sequenceId++),
                     .Genus = StatsText(counts)},
        .Attribute = Base::ToString(_coldAppLoadId),
        .OverrideAppId = HEARTBEAT_APP_ID,
    });
    report->AddTag(TrackCallTag::HeartbeatStat);
    _batchedTrackService.LogBatch({report});
}

bool TrackHeartbeat::IsSampled() const {
    if (SampleRate() == 1) return true;
    const Common::SessionPtr session = _servicesCommon.Client().Session();
    return session && session->HasPlayerId() && session->PlayerId().Value() % SampleRate() == 0;
}

std::vector<int> TrackHeartbeat::ResetApiStats() {
    const std::lock_guard lock(_statsLock);
    return std::exchange(_trackApiStats, std::vector<int>(TrackApi::TrackApis().size()));
}

void TrackHeartbeat::OnTrackCallsGenerated(const TrackCallsGeneratedEventArgs& generated) {
    const TrackApi& api = TrackApi::TrackApiByType(generated.TrackType);
    if (api.TrackType != generated.TrackType) return;
    const std::lock_guard lock(_statsLock);
    _trackApiStats[api.Id] += generated.Count;
}

void TrackHeartbeat::OnBatchFlush(const OnBatchFlushEventArgs& flush) {
    if (flush.IsHighPriority) return;
    const bool isRunning = _jobScheduler.State() == PeriodicJobSchedulerState::Running;
    if (flush.Success) {
        _consecutiveBatchFlushFailureCount = 0;
        if (!isRunning) _jobScheduler.Start(std::nullopt);
    } else if (++_consecutiveBatchFlushFailureCount >= BATCH_FLUSH_FAILURE_HEARTBEAT_PAUSE_COUNT && isRunning) {
        _jobScheduler.Stop();
    }
}

}  // namespace Korvane::Kdk::Services::Track
