#include "analytics/log/performance/LoginMetrics.h"

namespace Korvane::Kdk::Services::Log {

Base::Dictionary PerformanceMetricWithLoginFunnel::ToJson() const {
    return {
        {"category", Category},
        {"loginType", LoginType},
        {"context", Context},
        {"funnelStep", FunnelStep},
    };
}

Base::Dictionary PerformanceMetricLoginFunnel::ToJson() const {
    Base::Dictionary json = PerformanceMetricWithLoginFunnel::ToJson();
    json["confirmationMethod"] = ConfirmationMethod;
    return json;
}

Base::Dictionary PerformanceMetricLoginFunnelFailure::ToJson() const {
    Base::Dictionary json = PerformanceMetricWithLoginFunnel::ToJson();
    json["errorMessage"] = ErrorMessage;
    json["confirmationMethod"] = ConfirmationMethod;
    return json;
}

Base::Dictionary PerformanceMetricLoginFunnelView::ToJson() const {
    Base::Dictionary json = PerformanceMetricWithLoginFunnel::ToJson();
    json["viewName"] = ViewName;
    return json;
}

}  // namespace Korvane::Kdk::Services::Log
