#pragma once

#include "analytics/metrics/adapters/LogServiceBase.h"
#include "base/Owner.h"

namespace Korvane::Metrics::Analytics::Adapters {

/// Sends the facade's records to the remote log service, as performance metrics.
class KdkLogServiceAdapter final : public LogServiceBase {
public:
    /// A batch keeps its newest `batchLimit` metrics, and at least one.
    KdkLogServiceAdapter(Kdk::Services::Log::ILogService& logService, int batchLimit);

    void LogPerformance(const LogPerformanceBuilder& builder) override;
    void LogLoadTime(const LogLoadTimeBuilder& builder) override;
    void LogCrash(const LogCrashBuilder& builder) override;
    void StartBatch() override;
    void EndBatch() override;
    void ClearTelemetryEvents() override { _forwarding.CutTies(); }

private:
    void LogMetric(Kdk::Services::Log::MetricPtr metric);

    Kdk::Services::Log::ILogService& _logService;
    const int _batchLimit;
    bool _batchMode = false;
    Kdk::Services::Log::MetricList _batch;
    Base::Owner _forwarding;
};

}  // namespace Korvane::Metrics::Analytics::Adapters
