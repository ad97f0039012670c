#pragma once

#include <cstddef>
#include <string>

#include "analytics/log/ILogService.h"
#include "base/Event.h"
#include "core/results/MultiPreconditions.h"

namespace Korvane::Kdk::Services::Log {

/// A request that is about to go out, and the task that will hold its result.
template <class T>
struct LogEventArgs {
    Base::Task<T> LogTask;
    std::string MethodName;
};

/// A log service that announces its requests.
class LogServiceBase : public ILogService {
public:
    bool IsDisposed() const final { return _disposed; }
    void Dispose() override { _disposed = true; }

    Base::Event<const LogEventArgs<Result<>>&> BeginLog;
    Base::Event<const LogEventArgs<LogBatchResult>&> BeginLogBatch;

protected:
    using Checks = Core::ErrorHandling::MultiPreconditions;

    Checks CheckNotDisposed() const;
    Checks CheckEntry(const std::string& level, const LogFields& entry) const;
    Checks CheckMetric(const MetricPtr& metric) const;
    Checks CheckMetrics(const MetricList& metrics) const;

    // The answers that are given at once.
    static LogTask Accept();
    static LogTask Refuse(std::string message);
    static LogBatchTask AcceptBatch(std::size_t count);
    static LogBatchTask RefuseBatch(std::string message);

private:
    bool _disposed = false;
};

}  // namespace Korvane::Kdk::Services::Log
