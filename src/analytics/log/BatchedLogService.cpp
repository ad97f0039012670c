/*
 * Queues entries and metrics in two batchers and passes their batches to the wrapped service. An
 * entry is first written to the backlog, then batched, sent, and settled against the results;
 * metrics skip the backlog. Stored entries of an earlier run join the same path when the storages
 * are opened. Subscriptions and the callback for sent entries hang on one owner, which Dispose
 * cuts before it takes down the rest.
 */
#include "analytics/log/BatchedLogService.h"

#include "core/json/Json.h"
#include "core/preferences/PreferencesBase.h"

namespace Korvane::Kdk::Services::Log {

namespace Json = Core::JsonUtil::Json;
using Core::Util::RunJobRetryDelegate;

// The backlog takes its capacity from the log batcher, and both batchers read the stored options,
// so these members must stay declared in this order.
BatchedLogService::BatchedLogService(ILogService& service, Core::Util::IHeartBeat& heartBeat, Options options)
    : _service(service),
      _options(std::move(options)),
      _logBatcher(heartBeat, RunJobRetryDelegate<PendingEntry>(std::bind_front(&BatchedLogService::SendEntries, this)),
                  _options.LogSettings),
      _performanceBatcher(heartBeat,
                          RunJobRetryDelegate<MetricPtr>(std::bind_front(&BatchedLogService::SendMetrics, this)),
                          _options.PerformanceSettings),
      _backlog(_options.FileLogStorage, _logBatcher.MaxQueuedJobs()) {
    // Modifiers are loaded and the drop handler is set before a storage is opened, because opening
    // can already bring entries into the batcher.
    LoadBatchModifiers();
    _ties.Follow(_logBatcher.OnJobDropped, [this](const Core::Util::JobDroppedEventArgs<PendingEntry>& dropped) {
        OnCallDropped.Raise(LogEntryDroppedEventArgs::From(dropped.Job.Entry, dropped.Cause, dropped.CancelReason));
    });

    if (_options.FileLogStorage) Open(*_options.FileLogStorage);
    if (_options.FileQueueStorage) Open(*_options.FileQueueStorage);

    // Only a LogServiceBase has these events to pass on; with another kind of service they are
    // simply not relayed.
    if (auto* inner = dynamic_cast<LogServiceBase*>(&service)) {
        _ties.Follow(inner->BeginLog, [this](const auto& call) { BeginLog.Raise(call); });
        _ties.Follow(inner->BeginLogBatch, [this](const auto& call) { BeginLogBatch.Raise(call); });
    }
}

LogTask BatchedLogService::Log(const std::string& level, const LogFields& entry) {
    if (const Checks checks = CheckEntry(level, entry); !checks) return Refuse(checks.ErrorMessage());
    Enqueue({level, entry});
    return Accept();
}

LogBatchTask BatchedLogService::Log(const LogEntryList& entries, const LogFields& batchModifiers) {
    if (const Checks checks = CheckNotDisposed(); !checks) return RefuseBatch(checks.ErrorMessage());
    MergeBatchModifiers(batchModifiers);
    for (const LogEntry& entry : entries) Enqueue(entry);
    return AcceptBatch(entries.size());
}

LogTask BatchedLogService::LogPerformance(const MetricPtr& metric) {
    if (const Checks checks = CheckMetric(metric); !checks) return Refuse(checks.ErrorMessage());
    _performanceBatcher.Add(metric);
    return Accept();
}

LogBatchTask BatchedLogService::LogPerformance(const MetricList& metrics) {
    if (const Checks checks = CheckMetrics(metrics); !checks) return RefuseBatch(checks.ErrorMessage());
    _performanceBatcher.Add(metrics);
    return AcceptBatch(metrics.size());
}

void BatchedLogService::Dispose() {
    if (IsDisposed()) return;
    LogServiceBase::Dispose();
    // Cutting the ties first keeps whatever the batchers and storages raise while they are
    // disposed from reaching this service's events.
    _ties.CutTies();
    _service.Dispose();
    _logBatcher.Dispose();
    if (_options.FileLogStorage) _options.FileLogStorage->Dispose();
    if (_options.FileQueueStorage) _options.FileQueueStorage->Dispose();
    _performanceBatcher.Dispose();
}

void BatchedLogService::PauseBatchers() {
    _logBatcher.Pause();
    _performanceBatcher.Pause();
}

void BatchedLogService::ResumeBatchers() {
    _logBatcher.Resume();
    _performanceBatcher.Resume();
}

void BatchedLogService::Flush() {
    _logBatcher.SendBatchImmediately();
    _performanceBatcher.SendBatchImmediately();
}

void BatchedLogService::Open(LogStorage& storage) {
    _ties.Follow(storage.OnInsufficientJobStorage, [this](const auto& lost) { OnInsufficientFileStorage.Raise(lost); });
    // A loaded entry is treated like a new one: the backlog stores it again and follows its new
    // line. The handlers must be in place before Init, or jobs loaded during it would be missed.
    _ties.Follow(storage.OnJobLoaded, [this](const Common::JobEventArgs<LogEntry>& loaded) { Enqueue(loaded.Job); });
    storage.Init();
}

void BatchedLogService::Enqueue(LogEntry entry) {
    _logBatcher.Add(_backlog.Add(std::move(entry)));
}

void BatchedLogService::SendEntries(const std::vector<PendingEntry>& batch, Completion complete) {
    // The exchange empties the cached modifiers as it hands them over, so the following batch
    // carries only what is merged after this point.
    const LogBatchTask sending = _service.Log(EntriesOf(batch), std::exchange(_cachedBatchModifiers, {}));
    sending.OnComplete(_ties.Guard([this, batch, complete](const LogBatchTask& sent) {
        // Settling comes before the batcher is told, so entries that were taken have left the
        // backlog by then. If the batch got through but single entries were refused, there is no
        // retry; those stay in the backlog.
        _backlog.Settle(batch, sent);
        complete(!IsDelivered(sent));
    }));
}

void BatchedLogService::SendMetrics(const MetricList& batch, Completion complete) {
    // This callback uses nothing of the service, so unlike the one for entries it needs no guard.
    // The results of single metrics are not looked at, hence they are marked as checked.
    _service.LogPerformance(batch).OnComplete([complete](const LogBatchTask& sent) {
        Extensions::IgnoreErrors(sent);
        complete(!IsDelivered(sent));
    });
}

void BatchedLogService::LoadBatchModifiers() {
    if (!_options.Prefs) return;
    try {
        const Base::Value stored = Json::Deserialize(_options.Prefs->GetString(BatchModifiersPreferencesKey));
        if (const auto* object = stored.As<Base::Dictionary>()) {
            // Values come back as text whatever their JSON type. Stored JSON that is not an object
            // adds nothing.
            for (const auto& [key, value] : *object) _cachedBatchModifiers[key] = value.ToString();
        }
    } catch (const Base::Exception&) {
        // Damaged modifiers count as none.
    }
}

void BatchedLogService::MergeBatchModifiers(const LogFields& batchModifiers) {
    // A later value replaces an earlier one: a=1 followed by a=2 and b=3 leaves a=2 and b=3. The
    // whole merged set is then saved, not just the new fields.
    for (const auto& [key, value] : batchModifiers) _cachedBatchModifiers[key] = value;
    if (!_options.Prefs) return;
    _options.Prefs->SetString(BatchModifiersPreferencesKey, Json::Serialize(_cachedBatchModifiers));
    _options.Prefs->Save();
}

}  // namespace Korvane::Kdk::Services::Log
