#pragma once

#include <string>
#include <vector>

#include "analytics/log/LogBacklog.h"
#include "analytics/log/LogServiceBase.h"
#include "base/Owner.h"

namespace Korvane::Kdk::Services::Common {
class ServiceClientBase;
struct ServicesSettings;
}  // namespace Korvane::Kdk::Services::Common

namespace Korvane::Kdk::Services::Log {

/// How the metrics fared that had waited for a session.
struct QueuedLogResultEventArgs {
    LogBatchResult Result;
};

/// Sends every call to the platform at once. Until the client has a session it holds them back instead.
class LogService final : public LogServiceBase {
public:
    static constexpr std::size_t MaxQueuedLogEntries = 256;
    static constexpr std::size_t MaxQueuedPerformanceMetrics = 256;

    /// `fileQueueStorage`, if there is one, keeps a copy of the held entries. The caller initialises it.
    LogService(Common::ServiceClientBase& serviceClient, const Common::ServicesSettings& settings,
               LogStorage* fileQueueStorage);

    LogTask Log(const std::string& level, const LogFields& entry) override;
    /// A batch that is held loses its modifiers.
    LogBatchTask Log(const LogEntryList& entries, const LogFields& batchModifiers) override;
    LogTask LogPerformance(const MetricPtr& metric) override;
    LogBatchTask LogPerformance(const MetricList& metrics) override;
    void Dispose() override;

    /// While the queues are disabled, nothing waits for a session.
    bool QueuesDisabled() const { return _queuesDisabled; }
    void SetQueuesDisabled(bool disabled) { _queuesDisabled = disabled; }

    Base::Event<const QueuedLogResultEventArgs&> QueuedLogResultsReceived;

private:
    bool CanSend() const;
    // Both hold all that they are given, or nothing when it does not fit.
    bool TryHold(const LogEntryList& entries);
    bool TryHold(const MetricList& metrics);
    void OnSessionIsSet();
    void SendHeldEntries();
    void SendHeldMetrics();

    LogTask Send(const std::string& path, Base::Dictionary body, std::string methodName);
    LogBatchTask SendBatch(const std::string& path, Base::Dictionary body, std::string methodName);
    std::string PerformancePath() const;

    Common::ServiceClientBase& _serviceClient;
    const std::string _appPath;
    LogBacklog _backlog;
    std::vector<PendingEntry> _queuedLogEntries;
    MetricList _queuedPerformanceMetrics;
    bool _queuesDisabled = false;
    Base::Owner _ties;
};

}  // namespace Korvane::Kdk::Services::Log
