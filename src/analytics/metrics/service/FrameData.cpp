/*
 * Counts frame times in buckets of a millisecond and sums them up as an average, percentiles and a
 * maximum. Add fills the buckets and keeps the exact maximum beside them; TakeStatistics reads
 * both and then clears them for the next round.
 */
#include "analytics/metrics/service/FrameData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Format.h"
#include "base/Numbers.h"

namespace Korvane::Metrics::Analytics {
namespace {

/// Rounds up, except that a frame which still keeps 60, 30 or 15 a second stays apart from those that do not.
int BucketOf(double frameTimeInMs) {
    // A budget of 16.67 ms rounds up to 17. A frame of 16.5 ms keeps it and goes to bucket 16,
    // while one of 16.8 ms misses it and goes to 17.
    const int bucket = Base::CeilToInt(frameTimeInMs);
    for (const float budget : {1000.0f / 60, 1000.0f / 30, 1000.0f / 15}) {
        if (frameTimeInMs < budget && bucket == Base::CeilToInt(budget)) return bucket - 1;
    }
    return bucket;
}

}  // namespace

void FrameData::Add(double frameTimeInMs) {
    // Needs at least one bucket, or the last index would wrap around.
    std::uint16_t& bucket = _buckets[std::min<std::size_t>(BucketOf(frameTimeInMs), _buckets.size() - 1)];
    if (bucket == std::numeric_limits<std::uint16_t>::max()) {
        // Halving every bucket makes room and roughly keeps the proportions, though a count of 1
        // becomes 0. The number of samples is then lower than the number of frames added.
        for (std::uint16_t& each : _buckets) each /= 2;
    }
    ++bucket;
    _maxFrameTime = std::max(_maxFrameTime, static_cast<float>(frameTimeInMs));
}

Statistics FrameData::TakeStatistics() {
    std::int64_t total = 0;
    std::int64_t weighted = 0;
    for (std::int64_t bucket = 0; bucket < std::ssize(_buckets); ++bucket) {
        total += _buckets[bucket];
        weighted += bucket * _buckets[bucket];
    }
    if (total == 0) return {};

    Statistics statistics{.NumberOfSamples = static_cast<int>(total)};
    const std::int64_t wholeAverage = weighted / total;
    statistics.Figures.push_back({"average", static_cast<double>(wholeAverage)});
    for (const int percent : Statistics::Percentiles) {
        // At least one frame is asked for: 1 percent of 50 samples would give 0, which bucket 0
        // satisfies even when it is empty.
        const int frameCount = std::max(1, static_cast<int>(total * percent / 100));
        statistics.Figures.push_back(
            {Base::Format("p{0}", percent), static_cast<double>(FirstBucketReaching(frameCount))});
    }
    // Rounds to the nearest millisecond, so 40.5 gives 41, and is not capped by the last bucket.
    statistics.Figures.push_back({"p100", std::trunc(_maxFrameTime + 0.5)});

    std::ranges::fill(_buckets, 0);
    _maxFrameTime = 0;
    return statistics;
}

int FrameData::FirstBucketReaching(int frameCount) const {
    int bucket = 0;
    // The count must not exceed the total, as nothing else stops the loop. For counts 0, 3, 5 and
    // a frameCount of 4, one frame is left after bucket 1 and the result is 2.
    for (; frameCount > _buckets[bucket]; ++bucket) frameCount -= _buckets[bucket];
    return bucket;
}

}  // namespace Korvane::Metrics::Analytics
