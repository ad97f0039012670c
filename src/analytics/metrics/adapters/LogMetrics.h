#pragma once

#include <string>

#include "analytics/log/performance/IPerformanceMetric.h"
#include "analytics/metrics/adapters/LogBuilders.h"

namespace Korvane::Metrics::Analytics::Adapters {

/// A builder in the log service's form. One that fails its checks gives a metric without a name or fields.
class LogMetricBase : public Kdk::Services::Log::IPerformanceMetric {
public:
    std::string Metric() const override { return _metric; }
    Base::Dictionary ToJson() const override { return _json; }

protected:
    LogMetricBase(std::string metricName, const LogBuilderBase& builder);

    Base::Dictionary _json;

private:
    std::string _metric;
};

/// One statistic over a number of samples.
struct LogPerformanceMetric final : LogMetricBase {
    explicit LogPerformanceMetric(const LogPerformanceBuilder& builder);
};

/// A wait.
struct LogLoadTimeMetric final : LogMetricBase {
    explicit LogLoadTimeMetric(const LogLoadTimeBuilder& builder);
};

/// A crash.
struct LogCrashMetric final : LogMetricBase {
    explicit LogCrashMetric(const LogCrashBuilder& builder);
};

}  // namespace Korvane::Metrics::Analytics::Adapters
