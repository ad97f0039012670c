#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "analytics/log/LogBacklog.h"
#include "analytics/log/LogEntryDropped.h"
#include "analytics/log/LogServiceBase.h"
#include "base/Owner.h"
#include "core/jobs/Batcher.h"

namespace Korvane::Core::Util {
class PreferencesBase;
}

namespace Korvane::Kdk::Services::Log {

using BatcherSettingsPtr = std::shared_ptr<Core::Util::BatcherSettings>;

/// Collects entries and metrics, and hands them to another service in batches, with retries.
/// Success means that a call was accepted, not that it was sent.
class BatchedLogService final : public LogServiceBase {
public:
    static constexpr std::string_view BatchModifiersPreferencesKey = "BatchedLogService_batchModifiers";

    /// What the service can do without. It initialises and disposes the storages.
    struct Options {
        BatcherSettingsPtr LogSettings;
        BatcherSettingsPtr PerformanceSettings;
        LogStorage* FileLogStorage = nullptr;    ///< Keeps every entry until it is sent.
        LogStorage* FileQueueStorage = nullptr;  ///< Where the inner service keeps the entries that it holds.
        Core::Util::PreferencesBase* Prefs = nullptr;
    };

    BatchedLogService(ILogService& service, Core::Util::IHeartBeat& heartBeat, Options options);

    LogTask Log(const std::string& level, const LogFields& entry) override;
    /// The modifiers go with the next batch, and only with that one.
    LogBatchTask Log(const LogEntryList& entries, const LogFields& batchModifiers) override;
    LogTask LogPerformance(const MetricPtr& metric) override;
    LogBatchTask LogPerformance(const MetricList& metrics) override;
    void Dispose() override;

    void PauseBatchers();
    void ResumeBatchers();
    /// Sends at once, even while paused.
    void Flush();

    Base::Event<const LogEntryDroppedEventArgs&> OnCallDropped;
    Base::Event<const Common::InsufficientJobStorageArgs<LogEntry>&> OnInsufficientFileStorage;

private:
    /// True asks for a retry.
    using Completion = std::function<void(bool)>;

    void Open(LogStorage& storage);
    void Enqueue(LogEntry entry);
    void SendEntries(const std::vector<PendingEntry>& batch, Completion complete);
    void SendMetrics(const MetricList& batch, Completion complete);
    void LoadBatchModifiers();
    void MergeBatchModifiers(const LogFields& batchModifiers);

    ILogService& _service;
    const Options _options;
    Core::Util::Batcher<PendingEntry> _logBatcher;
    Core::Util::Batcher<MetricPtr> _performanceBatcher;
    LogBacklog _backlog;
    LogFields _cachedBatchModifiers;
    Base::Owner _ties;
};

}  // namespace Korvane::Kdk::Services::Log
