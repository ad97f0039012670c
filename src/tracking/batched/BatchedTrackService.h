#pragma once

#include <functional>
#include <set>
#include <utility>

#include "base/Owner.h"
#include "core/jobs/Batcher.h"
#include "tracking/batched/BatchedTrackServiceBase.h"
#include "tracking/batched/BatchedTrackSettings.h"
#include "tracking/batched/FloodWindow.h"
#include "tracking/batched/RecordLedger.h"
#include "tracking/batched/StampSequence.h"

namespace Korvane::Kdk::Services::Track {

/// Stamps, queues and stores every record, and sends the queues in batches through another service.
///
/// Delivery is at least once: a record stays in its storage until the service has answered for it or a limit has
/// dropped it, and keeps its stamp however often it is sent.
class BatchedTrackService final : public BatchedTrackServiceBase {
public:
    // How many records share a uuid. Despite the names, the first is for high priority and the second for normal.
    static constexpr int LOG_EVENTS_UNIQUE_BATCH_SIZE = 100;
    static constexpr int LOG_EVENTS_HIGH_PRIORITY_UNIQUE_BATCH_SIZE = 50;

    /// It initializes the two storages, and disposes them with itself. Without `checkHighPriority` no call is urgent.
    BatchedTrackService(TrackServiceBase& trackService, ServiceClientBase& serviceClient,
                        Core::Net::NetStatusBase& netStatus, Core::Util::IHeartBeat& heartBeat,
                        const BatchedTrackSettings& batchedTrackSettings, IBatchedTrackStorage& normalPriorityStorage,
                        IBatchedTrackStorage& highPriorityStorage,
                        std::function<bool(const TrackCallBase&)> checkHighPriority,
                        TrackAppLoadIdProviderBase& appLoadIdProvider, TrackHooks& trackHooks);
    ~BatchedTrackService() override;

    /// A message, or a click on one, is built and answered only once the player is logged in.
    TrackTask Log(LegacyCall call) override;

    // The queues take copies, so the arguments are left as they are.
    Base::Task<TrackMultiResult> LogMulti(const TrackCallList& trackCalls) override;
    Base::Task<TrackMultiResult> LogMultiCount(const TrackCallList& trackCalls) override {
        return LogMulti(trackCalls);
    }
    Base::Task<LogBatchOutcome> LogBatch(const TrackCallList& trackCalls) override;
    Base::Task<Result<TrackEventError>> LogEvent(const TrackEventPtr& trackEvent) override;
    Base::Task<LogEventsOutcome> LogEvents(const TrackEventList& trackEvents) override;

    // These are passed on at once.
    Base::Task<SendKeyResult> BuildSendKey(const BuildSendKeyArgs& args) override;
    Base::Task<SendKeyResult> RebuildSendKey(const RebuildSendKeyArgs& args) override;
    Base::Task<AnalyticsFlowResult> GetAnalyticsFlow(const NullableText& appId) override;
    Base::Task<AnalyticsFlowResult> GetSandboxAndAnalyticsFlow(const NullableText& appId) override;
    const TrackCallFactoryBase* GetTrackCallFactory() const override;
    TrackServiceBase& TrackService() const { return _trackService; }

    std::optional<std::int64_t> AppLoadId() override;
    std::optional<std::int64_t> InitializeAppLoadId(std::string_view action = DefaultAppLoadAction,
                                                    bool analyticsTriggered = false) override;
    std::optional<std::int64_t> RefreshAppLoadId(std::string_view action = DefaultAppLoadAction,
                                                 bool analyticsTriggered = false) override;

    void SendImmediately() override;
    void PauseBatchers() override;
    void ResumeBatchers() override;
    void Dispose() override;

private:
    using Jobs = std::span<Core::Util::CancelableJob<TrackEventPtr>>;
    using BatchCallback = std::function<void(Core::Util::BatchRetryType)>;

    /// Everything that each priority has of its own.
    struct Lane {
        Lane(BatchedTrackService& service, bool isHighPriority, Core::Util::IHeartBeat& heartBeat,
             const std::shared_ptr<BatcherSettings>& settings, IBatchedTrackStorage& storage);

        const bool IsHighPriority;
        IBatchedTrackStorage& Storage;
        StampSequence Stamps;
        RecordLedger Ledger;
        Core::Util::Batcher<TrackEventPtr> Batcher;
    };

    bool CheckNotDisposed() const;

    // Operations.
    template <class Operation>
    auto Answer(Operation operation);
    TrackTask LogOnceReady(LegacyCall call);
    TrackTask LogNow(LegacyCall call);

    // Intake. The first two answer false for a missing record.
    bool AddTrackCall(const TrackCallPtr& call, bool writePlayerId = true);
    bool AddTrackEvent(const TrackEventBase* event, bool writePlayerId = true);
    void Enqueue(const TrackEventPtr& record);
    void HandleTrackEventsLoaded(const TrackEventEventArgs& loaded);
    bool IsHighPriorityEvent(const TrackEventBase& record) const;
    Lane& LaneOf(const TrackEventBase& record) { return IsHighPriorityEvent(record) ? _high : _normal; }
    void ReportDropped(const TrackEventPtr& record, bool isHighPriority, TrackEventDroppedCause cause,
                       NullableText reason = {});

    // Sending.
    bool CanSend() const;
    void AwaitRenewalIfExpired();
    void HandleOnBeforeBatch(const Lane& lane, Jobs jobs);
    std::vector<Core::Util::CancelableJob<TrackCallPtr>> RaiseOnBeforeSend(const Lane& lane, Jobs jobs);
    void HandleOnJobDropped(Lane& lane, const Core::Util::JobDroppedEventArgs<TrackEventPtr>& dropped);
    void SendTrackBatch(Lane& lane, const TrackEventList& records, BatchCallback callback);
    void FinishBatch(Lane& lane, const TrackEventList& records, int batchId, const BatchCallback& callback,
                     const Base::Task<LogEventsOutcome>& sent);
    void RaiseOnBatchFlush(bool success, bool isHighPriority);

    TrackServiceBase& _trackService;
    ServiceClientBase& _serviceClient;
    Core::Net::NetStatusBase& _netStatus;
    const BatchedTrackSettings& _settings;
    const std::function<bool(const TrackCallBase&)> _checkHighPriority;
    TrackAppLoadIdProviderBase& _appLoadIdProvider;
    TrackHooks& _trackHooks;

    Lane _normal;
    Lane _high;
    FloodWindow _batchFloodWindow;
    FloodWindow _callSentFloodWindow;
    FloodWindow _callQueuedFloodWindow;
    std::set<std::pair<std::string, int>> _loadedStamps;
    bool _disposed = false;
    bool _isAwaitingRenewal = false;  // The session has expired and was refused; its next token is waited for.
    Base::Owner _ties;
};

}  // namespace Korvane::Kdk::Services::Track
