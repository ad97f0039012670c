#pragma once

#include "analytics/log/LogServiceBase.h"
#include "analytics/metrics/adapters/LogBuilders.h"

namespace Korvane::Metrics::Analytics::Adapters {

/// The facade that takes statistics, load times and crashes in place of tracking, where one is configured.
class LogServiceBase {
public:
    template <class T>
    using BeginEvent = Base::Event<const Kdk::Services::Log::LogEventArgs<T>&>;

    virtual ~LogServiceBase() = default;

    virtual void LogPerformance(const LogPerformanceBuilder& builder) = 0;
    virtual void LogLoadTime(const LogLoadTimeBuilder& builder) = 0;
    virtual void LogCrash(const LogCrashBuilder& builder) = 0;

    /// What is logged between the two goes out together. They must alternate.
    virtual void StartBatch() = 0;
    virtual void EndBatch() = 0;

    /// Stops raising the events.
    virtual void ClearTelemetryEvents() {}

    BeginEvent<Core::ErrorHandling::Result<>> BeginLog;
    BeginEvent<Kdk::Services::Log::LogBatchResult> BeginLogBatch;
};

}  // namespace Korvane::Metrics::Analytics::Adapters
