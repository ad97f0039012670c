#include "analytics/metrics/Statistics.h"

#include "analytics/metrics/adapters/LogServiceBase.h"

namespace Korvane::Metrics::Analytics {

void Statistics::SendTo(Adapters::LogServiceBase& facade, Adapters::LogPerformanceBuilder builder,
                        const std::string& categoryPrefix) const {
    builder.NumberOfSamples = NumberOfSamples;
    facade.StartBatch();
    for (const Statistic& figure : Figures) {
        builder.Category = categoryPrefix + figure.Name;
        builder.FrameTime = figure.Value;
        facade.LogPerformance(builder);
    }
    facade.EndBatch();
}

}  // namespace Korvane::Metrics::Analytics
