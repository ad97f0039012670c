#include "analytics/log/LogServiceBase.h"

#include <algorithm>

namespace Korvane::Kdk::Services::Log {

LogServiceBase::Checks LogServiceBase::CheckNotDisposed() const {
    Checks checks;
    checks.False(_disposed, "disposed");
    return checks;
}

LogServiceBase::Checks LogServiceBase::CheckEntry(const std::string& level, const LogFields& entry) const {
    Checks checks = CheckNotDisposed();
    checks.True(!level.empty(), "!string.IsNullOrEmpty(level)");
    checks.True(!entry.empty(), "entry.Count > 0");
    return checks;
}

LogServiceBase::Checks LogServiceBase::CheckMetric(const MetricPtr& metric) const {
    Checks checks = CheckNotDisposed();
    checks.NotNull(metric, "metric");
    return checks;
}

LogServiceBase::Checks LogServiceBase::CheckMetrics(const MetricList& metrics) const {
    Checks checks = CheckNotDisposed();
    checks.True(std::ranges::count(metrics, nullptr) == 0, "metrics");
    return checks;
}

LogTask LogServiceBase::Accept() {
    return Base::TaskFromResult(Result<>::Success());
}

LogTask LogServiceBase::Refuse(std::string message) {
    return Base::TaskFromResult(Result<>::Error(nullptr, std::move(message)));
}

LogBatchTask LogServiceBase::AcceptBatch(std::size_t count) {
    return Base::TaskFromResult(LogBatchResult(std::vector(count, Result<>::Success())));
}

LogBatchTask LogServiceBase::RefuseBatch(std::string message) {
    return Base::TaskFromResult(LogBatchResult(std::move(message)));
}

}  // namespace Korvane::Kdk::Services::Log
