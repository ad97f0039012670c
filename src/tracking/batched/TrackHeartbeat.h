#pragma once

#include <mutex>

#include "base/Owner.h"
#include "core/jobs/PeriodicJobScheduler.h"
#include "tracking/model/TrackEventArgs.h"

namespace Korvane::Kdk::Services::Track {

class BatchedTrackServiceBase;
class TrackHooksBase;

/// How often the heartbeat reports, and for whom.
struct TrackHeartbeatSettings {
    struct Builder;

    Base::TimeSpan Interval = Base::TimeSpan::FromSeconds(60);
    bool InitializeForServer = false;
};

/// Settings in the making.
struct TrackHeartbeatSettings::Builder : TrackHeartbeatSettings {
    Builder() = default;
    explicit Builder(const TrackHeartbeatSettings& settings) : TrackHeartbeatSettings(settings) {}

    /// None unless the interval is positive.
    std::optional<TrackHeartbeatSettings> Build() const;
};

/// Something that reports on the tracking stack until it is disposed.
class TrackHeartbeatBase {
public:
    virtual ~TrackHeartbeatBase() = default;

    virtual void Dispose() = 0;
};

/// Reports at each interval how many calls of each kind were made, by which the service can tell how many it loses.
/// Only one player in a thousand reports, and nobody while sending keeps failing.
class TrackHeartbeat final : public TrackHeartbeatBase {
public:
    static constexpr const char* HEARTBEAT_APP_ID = "track_heartbeat";
    static constexpr int CLIENT_SAMPLE_RATE = 1000;
    static constexpr int SERVER_SAMPLE_RATE = 1;
    static constexpr int BATCH_FLUSH_FAILURE_HEARTBEAT_PAUSE_COUNT = 10;

    TrackHeartbeat(BatchedTrackServiceBase& batchedTrackService, Core::Util::IHeartBeat& heartBeat,
                   TrackHooksBase& trackHooks, Common::ServicesCommonPackageBase& servicesCommon,
                   const std::optional<TrackHeartbeatSettings>& settings);

    const Core::Util::PeriodicJobSchedulerBase& JobScheduler() const { return _jobScheduler; }
    const TrackHeartbeatSettings& Settings() const { return _settings; }
    int SampleRate() const { return _settings.InitializeForServer ? SERVER_SAMPLE_RATE : CLIENT_SAMPLE_RATE; }

    void Dispose() override;

private:
    void Heartbeat();
    bool IsSampled() const;

    /// Gives the counts so far, by the id of their kind.
    std::vector<int> ResetApiStats();

    void OnTrackCallsGenerated(const TrackCallsGeneratedEventArgs& generated);
    void OnBatchFlush(const OnBatchFlushEventArgs& flush);

    BatchedTrackServiceBase& _batchedTrackService;
    Common::ServicesCommonPackageBase& _servicesCommon;
    const TrackHeartbeatSettings _settings;
    Core::Util::PeriodicJobScheduler _jobScheduler;
    std::mutex _statsLock;  // Calls may be made on any thread.
    std::vector<int> _trackApiStats;
    std::optional<std::int64_t> _coldAppLoadId;
    std::int64_t _sequenceId = 0;
    std::int64_t _consecutiveBatchFlushFailureCount = 0;
    bool _disposed = false;
    Base::Owner _subscriptions;
};

}  // namespace Korvane::Kdk::Services::Track
