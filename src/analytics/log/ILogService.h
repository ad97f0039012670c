#pragma once

#include <string>

#include "analytics/log/LogBatchResult.h"
#include "analytics/log/LogEntry.h"
#include "analytics/log/performance/IPerformanceMetric.h"

namespace Korvane::Kdk::Services::Log {

/// Takes log entries and performance metrics to the service platform. It belongs to the main thread.
class ILogService {
public:
    virtual ~ILogService() = default;

    virtual LogTask Log(const std::string& level, const LogFields& entry) = 0;
    /// The modifiers are fields that hold for the whole batch.
    virtual LogBatchTask Log(const LogEntryList& entries, const LogFields& batchModifiers) = 0;
    virtual LogTask LogPerformance(const MetricPtr& metric) = 0;
    virtual LogBatchTask LogPerformance(const MetricList& metrics) = 0;

    virtual bool IsDisposed() const = 0;
    virtual void Dispose() = 0;
};

}  // namespace Korvane::Kdk::Services::Log
