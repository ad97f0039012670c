#include "analytics/metrics/adapters/KdkLogServiceAdapter.h"

#include <algorithm>

#include "analytics/metrics/adapters/LogMetrics.h"

namespace Korvane::Metrics::Analytics::Adapters {

namespace Log = Kdk::Services::Log;
namespace Preconditions = Core::ErrorHandling::Preconditions;

KdkLogServiceAdapter::KdkLogServiceAdapter(Log::ILogService& logService, int batchLimit)
    : _logService(logService), _batchLimit(std::max(batchLimit, 1)) {
    if (auto* announcing = dynamic_cast<Log::LogServiceBase*>(&logService)) {
        _forwarding.Follow(announcing->BeginLog, [this](const auto& call) { BeginLog.Raise(call); });
        _forwarding.Follow(announcing->BeginLogBatch, [this](const auto& call) { BeginLogBatch.Raise(call); });
    }
}

void KdkLogServiceAdapter::LogPerformance(const LogPerformanceBuilder& builder) {
    LogMetric(std::make_shared<LogPerformanceMetric>(builder));
}

void KdkLogServiceAdapter::LogLoadTime(const LogLoadTimeBuilder& builder) {
    LogMetric(std::make_shared<LogLoadTimeMetric>(builder));
}

void KdkLogServiceAdapter::LogCrash(const LogCrashBuilder& builder) {
    LogMetric(std::make_shared<LogCrashMetric>(builder));
}

void KdkLogServiceAdapter::StartBatch() {
    if (Preconditions::False(_batchMode, "mBatchMode")) _batchMode = true;
}

void KdkLogServiceAdapter::EndBatch() {
    if (!Preconditions::True(_batchMode, "mBatchMode")) return;
    // The send is measured, which may start the next batch before it returns.
    _batchMode = false;
    if (!_batch.empty()) _logService.LogPerformance(std::exchange(_batch, {}));
}

void KdkLogServiceAdapter::LogMetric(Log::MetricPtr metric) {
    if (!_batchMode) {
        _logService.LogPerformance(metric);
        return;
    }
    if (std::ssize(_batch) >= _batchLimit) _batch.erase(_batch.begin());
    _batch.push_back(std::move(metric));
}

}  // namespace Korvane::Metrics::Analytics::Adapters
