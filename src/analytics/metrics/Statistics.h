#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/metrics/adapters/LogBuilders.h"

namespace Korvane::Metrics::Analytics {

namespace Adapters {
class LogServiceBase;
}

/// A named figure, such as "p90".
struct Statistic {
    std::string Name;
    double Value = 0;
};

/// What is reported of a histogram: its average, its `Percentiles` and its maximum, in milliseconds.
struct Statistics {
    static constexpr std::array Percentiles{50, 90, 95, 99};

    /// Sends the figures as one batch, each under `categoryPrefix` and its name.
    void SendTo(Adapters::LogServiceBase& facade, Adapters::LogPerformanceBuilder builder,
                const std::string& categoryPrefix) const;

    int NumberOfSamples = 0;
    std::vector<Statistic> Figures;
};

}  // namespace Korvane::Metrics::Analytics
