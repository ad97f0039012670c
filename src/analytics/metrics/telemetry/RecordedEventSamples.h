#pragma once

#include <cstdint>
#include <vector>

#include "analytics/metrics/Statistics.h"
#include "base/TimeSpan.h"

namespace Korvane::Metrics::Analytics {

/// A histogram of durations, each of whose buckets is `powerBase` times as wide as the one before.
class RecordedEventSamples {
public:
    /// A base of 1 or less, or a maximum under a millisecond, gives a single bucket.
    RecordedEventSamples(Base::TimeSpan maxTime, double powerBase);

    void Add(double milliseconds);

    /// Empties the histogram. A percentile is the mean of the bucket that holds it.
    Statistics TakeStatistics();

private:
    struct Bucket {
        std::uint16_t Count = 0;
        float Total = 0;
    };

    std::size_t BucketOf(double milliseconds) const;
    float MeanAround(int sampleIndex) const;

    double _top;
    double _powerBase;
    std::vector<Bucket> _buckets;
    float _maxTime = 0;
};

}  // namespace Korvane::Metrics::Analytics
