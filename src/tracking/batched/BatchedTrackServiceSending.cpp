// What the batched service does around each batch that its batchers form.

#include <algorithm>
#include <ranges>

#include "base/Format.h"
#include "engine/host/Console.h"
#include "runtime/net/NetStatusBase.h"
#include "runtime/services/ServiceClientBase.h"
#include "tracking/batched/BatchedTrackService.h"
#include "tracking/model/TrackEvent.h"

namespace Korvane::Kdk::Services::Track {

namespace {

using Core::Util::BatchRetryType;
using Core::Util::CancelableJob;
using Core::Util::JobDroppedCause;
using Jobs = std::span<CancelableJob<TrackEventPtr>>;

constexpr const char* BatchesFloodReason = "BatchesSentMaxFloodControl";
constexpr const char* CallsFloodReason = "CallsSentMaxFloodControl";
constexpr const char* AccountDeletedReason = "AccountDeleted";

/// Cancels the last `count` jobs that are not canceled yet.
void CancelLast(Jobs jobs, std::size_t count, const char* reason) {
    for (auto job = jobs.rbegin(); job != jobs.rend() && count > 0; ++job) {
        if (job->IsCanceled) continue;
        job->IsCanceled = true;
        job->CancelReason = reason;
        --count;
    }
}

/// `callJobs` stand, in order, for the jobs that wrap a call.
void CarryOverCancellations(std::span<const CancelableJob<TrackCallPtr>> callJobs, Jobs jobs) {
    auto callJob = callJobs.begin();
    for (auto job = jobs.begin(); callJob != callJobs.end(); ++job) {
        if (!job->Job->TrackCall) continue;
        job->IsCanceled = callJob->IsCanceled;
        job->CancelReason = callJob->CancelReason;
        ++callJob;
    }
}

TrackEventDroppedCause CauseOf(const Core::Util::JobDroppedEventArgs<TrackEventPtr>& dropped) {
    using enum TrackEventDroppedCause;
    if (dropped.Cause == JobDroppedCause::QueueSizeExceeded) return QueueSizeExceeded;
    if (dropped.Cause == JobDroppedCause::MaxRetriesReached) return MaxRetriesReached;
    if (dropped.CancelReason == CallsFloodReason) return CallsSentMaxFloodControl;
    if (dropped.CancelReason == BatchesFloodReason) return BatchesSentMaxFloodControl;
    return Canceled;
}

bool IsRetryableLogEventsResult(const LogEventsOutcome& result) {
    return !result.IsSuccessful() && result.ErrorValue().IsRetryable;
}

bool IsForDeletedAccount(const Base::Task<LogEventsOutcome>& sent) {
    return sent.IsSucceeded() && !sent.Result().IsSuccessful() && sent.Result().ErrorValue().IsAccountDeleted;
}

/// Records that the service refused are neither sent again nor reported dropped, and this line is all that is left.
void ReportRefused(std::size_t count, int status) {
    Engine::Console::Warning(Base::Format(
        "The tracking service refused a batch of {0} records with status {1}; they are given up", count, status));
}

}  // namespace

void BatchedTrackService::SendImmediately() {
    if (!CheckNotDisposed()) return;
    _high.Batcher.SendBatchImmediately();
    _normal.Batcher.SendBatchImmediately();
}

void BatchedTrackService::PauseBatchers() {
    _normal.Batcher.Pause();
    _high.Batcher.Pause();
}

void BatchedTrackService::ResumeBatchers() {
    _normal.Batcher.Resume();
    _high.Batcher.Resume();
}

bool BatchedTrackService::CanSend() const {
    return !_disposed && _netStatus.IsOnline() && _serviceClient.HasUserAuth() && !_isAwaitingRenewal;
}

void BatchedTrackService::AwaitRenewalIfExpired() {
    const Common::SessionPtr session = _serviceClient.Session();
    if (session && !session->Ready()) _isAwaitingRenewal = true;
}

void BatchedTrackService::HandleOnBeforeBatch(const Lane& lane, Jobs jobs) {
    const std::vector<CancelableJob<TrackCallPtr>> callJobs = RaiseOnBeforeSend(lane, jobs);
    // A batch that will only be handed back is no flood, however often that happens: a flood drop deletes the
    // records' lines from the queue files too, so counting it would lose records that never left the device.
    if (!CanSend()) return CarryOverCancellations(callJobs, jobs);

    const Base::TimeSpan floodTime = _settings.FloodTime();
    if (_batchFloodWindow.CheckFloodControl(1, _settings.MaxBatchesSentBeforeFlood(), floodTime) > 0) {
        return CancelLast(jobs, jobs.size(), BatchesFloodReason);
    }
    CarryOverCancellations(callJobs, jobs);
    const auto wanted = static_cast<int>(std::ranges::count(jobs, false, &CancelableJob<TrackEventPtr>::IsCanceled));
    const int excess = _callSentFloodWindow.CheckFloodControl(wanted, _settings.MaxCallsSentBeforeFlood(), floodTime);
    CancelLast(jobs, excess, CallsFloodReason);
}

std::vector<CancelableJob<TrackCallPtr>> BatchedTrackService::RaiseOnBeforeSend(const Lane& lane, Jobs jobs) {
    std::vector<CancelableJob<TrackCallPtr>> callJobs;
    if (!OnBeforeSend.HasHandlers()) return callJobs;

    CancelableTrackBatchEventArgs batch{.IsHighPriority = lane.IsHighPriority};
    for (CancelableJob<TrackEventPtr>& job : jobs) {
        if (job.Job->TrackCall) {
            callJobs.push_back({job.Job->TrackCall});
        } else {
            batch.TrackEvents.emplace_back(job);
        }
    }
    batch.TrackCalls.assign(callJobs.begin(), callJobs.end());
    OnBeforeSend.Raise(batch);
    return callJobs;
}

void BatchedTrackService::HandleOnJobDropped(Lane& lane,
                                             const Core::Util::JobDroppedEventArgs<TrackEventPtr>& dropped) {
    const TrackEventDroppedCause cause = CauseOf(dropped);
    // A record that has run out of retries leaves only the memory, and is sent by the next run.
    if (cause != TrackEventDroppedCause::MaxRetriesReached) lane.Ledger.Settle(dropped.Job);
    const NullableText reason = cause == TrackEventDroppedCause::Canceled ? dropped.CancelReason : std::nullopt;
    ReportDropped(dropped.Job, lane.IsHighPriority, cause, reason);
}

void BatchedTrackService::SendTrackBatch(Lane& lane, const TrackEventList& records, BatchCallback callback) {
    if (!CanSend()) {
        callback(BatchRetryType::UncountedRetry);
        return RaiseOnBatchFlush(false, lane.IsHighPriority);
    }

    for (const TrackEventPtr& record : records) {
        if (record->TrackCall) record->TrackCall->AddTag(TrackCallTag::ProcessedThroughBatchedTrackService);
    }
    const int batchId = lane.Ledger.BeginBatch();
    _trackService.LogEvents(records).OnComplete(_ties.Guard(std::bind_front(
        &BatchedTrackService::FinishBatch, this, std::ref(lane), records, batchId, std::move(callback))));
}

void BatchedTrackService::FinishBatch(Lane& lane, const TrackEventList& records, int batchId,
                                      const BatchCallback& callback, const Base::Task<LogEventsOutcome>& sent) {
    const bool isFinal = sent.IsSucceeded() && !IsRetryableLogEventsResult(sent.Result());
    if (isFinal) {
        for (const TrackEventPtr& record : records) lane.Ledger.Settle(record);
    } else {
        // Sent with a token past its time, it was refused, as a 401 says; the next try waits for a new token.
        AwaitRenewalIfExpired();
    }
    // The batcher goes first: what it drops to make room for a retry need not be carried over.
    if (!_disposed) callback(isFinal ? BatchRetryType::None : BatchRetryType::CountedRetry);
    if (!_disposed) lane.Ledger.EndBatch(batchId);

    if (IsForDeletedAccount(sent)) {
        // No later try could deliver them, so they are given up here, and said to be, rather than come back each run.
        for (const TrackEventPtr& record : records) {
            ReportDropped(record, lane.IsHighPriority, TrackEventDroppedCause::Canceled, AccountDeletedReason);
        }
    } else if (isFinal) {
        if (!sent.Result().IsSuccessful()) ReportRefused(records.size(), sent.Result().ErrorValue().Status);
        if (OnAfterSent.HasHandlers()) OnAfterSent.Raise({records, lane.IsHighPriority});
    }
    // A refused batch is given up but is no success: the heartbeat rests after failed flushes and keeps counting, and
    // told otherwise it would go on handing its counts to a service that takes nothing.
    RaiseOnBatchFlush(isFinal && sent.Result().IsSuccessful(), lane.IsHighPriority);
}

void BatchedTrackService::RaiseOnBatchFlush(bool success, bool isHighPriority) {
    if (Core::ErrorHandling::Preconditions::False(
            _disposed, "BatchedTrackService was already disposed when calling RaiseOnBatchFlush()")) {
        OnBatchFlush.RaiseSafely({success, isHighPriority});
    }
}

}  // namespace Korvane::Kdk::Services::Track
