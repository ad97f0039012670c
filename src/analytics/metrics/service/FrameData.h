#pragma once

#include <cstdint>
#include <vector>

#include "analytics/metrics/Statistics.h"

namespace Korvane::Metrics::Analytics {

/// A histogram of frame times in whole milliseconds, whose last bucket takes all longer ones.
class FrameData {
public:
    explicit FrameData(int bucketCount) : _buckets(bucketCount) {}

    void Add(double frameTimeInMs);

    /// Empties the histogram. All figures but the maximum are in terms of buckets.
    Statistics TakeStatistics();

private:
    int FirstBucketReaching(int frameCount) const;

    std::vector<std::uint16_t> _buckets;
    float _maxFrameTime = 0;
};

}  // namespace Korvane::Metrics::Analytics
