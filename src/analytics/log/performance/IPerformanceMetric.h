#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"

namespace Korvane::Kdk::Services::Log {

/// A named measurement for the log service.
class IPerformanceMetric {
public:
    virtual ~IPerformanceMetric() = default;

    virtual std::string Metric() const = 0;
    virtual Base::Dictionary ToJson() const = 0;
};

using MetricPtr = std::shared_ptr<const IPerformanceMetric>;
using MetricList = std::vector<MetricPtr>;

/// A field that was never set is sent as null.
using MetricField = std::optional<std::string>;

}  // namespace Korvane::Kdk::Services::Log
