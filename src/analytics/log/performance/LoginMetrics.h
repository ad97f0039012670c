#pragma once

#include "analytics/log/performance/IPerformanceMetric.h"

namespace Korvane::Kdk::Services::Log {

/// What the metrics of the steps of a login share.
struct PerformanceMetricWithLoginFunnel : IPerformanceMetric {
    Base::Dictionary ToJson() const override;

    MetricField Category;
    MetricField LoginType;
    MetricField Context;
    MetricField FunnelStep;
};

/// A step of the login was taken.
struct PerformanceMetricLoginFunnel final : PerformanceMetricWithLoginFunnel {
    std::string Metric() const override { return "login_funnel"; }
    Base::Dictionary ToJson() const override;

    MetricField ConfirmationMethod;
};

/// A step of the login failed.
struct PerformanceMetricLoginFunnelFailure final : PerformanceMetricWithLoginFunnel {
    std::string Metric() const override { return "login_funnel_failure"; }
    Base::Dictionary ToJson() const override;

    MetricField ErrorMessage;
    MetricField ConfirmationMethod;
};

/// A screen of the login was shown.
struct PerformanceMetricLoginFunnelView final : PerformanceMetricWithLoginFunnel {
    std::string Metric() const override { return "login_funnel_view"; }
    Base::Dictionary ToJson() const override;

    MetricField ViewName;
};

}  // namespace Korvane::Kdk::Services::Log
