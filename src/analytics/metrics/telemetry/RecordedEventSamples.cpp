/*
 * Counts durations in a fixed set of buckets and reduces them to an average, percentiles and a
 * maximum. Add picks the bucket by logarithm, and TakeStatistics reads all the buckets and clears
 * them for the next round. Memory stays the same however many samples arrive.
 */
#include "analytics/metrics/telemetry/RecordedEventSamples.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Format.h"
#include "base/Numbers.h"

namespace Korvane::Metrics::Analytics {

// BucketOf needs _top and _powerBase, so both must be initialised before _buckets. With a top of
// 1000 ms and a base of 2, log2(1000) is 9.97, which gives 10 buckets.
RecordedEventSamples::RecordedEventSamples(Base::TimeSpan maxTime, double powerBase)
    : _top(std::max(maxTime.TotalMilliseconds(), 1.0)), _powerBase(powerBase), _buckets(BucketOf(_top) + 1) {}

void RecordedEventSamples::Add(double milliseconds) {
    _maxTime = std::max(_maxTime, static_cast<float>(milliseconds));

    Bucket& bucket = _buckets[BucketOf(milliseconds)];
    if (bucket.Count == std::numeric_limits<std::uint16_t>::max()) {
        // Halving every bucket, and not just the full one, roughly keeps their proportions; 65535
        // becomes 32767.
        for (Bucket& each : _buckets) {
            each.Count /= 2;
            each.Total /= 2;
        }
    }
    ++bucket.Count;
    bucket.Total += static_cast<float>(milliseconds);
}

Statistics RecordedEventSamples::TakeStatistics() {
    int count = 0;
    float total = 0;
    for (const Bucket& bucket : _buckets) {
        count += bucket.Count;
        total += bucket.Total;
    }
    if (count == 0) return {};

    Statistics statistics{.NumberOfSamples = count};
    statistics.Figures.push_back({"average", std::trunc(total / static_cast<float>(count))});
    for (const int percent : Statistics::Percentiles)
        statistics.Figures.push_back({Base::Format("p{0}", percent), MeanAround(count * percent / 100)});
    statistics.Figures.push_back({"p100", std::trunc(_maxTime + 0.5)});

    std::ranges::fill(_buckets, Bucket());
    _maxTime = 0;
    return statistics;
}

std::size_t RecordedEventSamples::BucketOf(double milliseconds) const {
    if (_powerBase <= 1) return 0;
    return Base::TruncateToInt(std::log(std::clamp(milliseconds, 1.0, _top)) / std::log(_powerBase));
}

float RecordedEventSamples::MeanAround(int sampleIndex) const {
    // With counts 3, 5 and 2, index 5 leaves 2 after the first bucket and lands in the second. The
    // index must be below the total count, or the loop would pass the last bucket.
    auto bucket = _buckets.begin();
    for (; sampleIndex >= bucket->Count; ++bucket) sampleIndex -= bucket->Count;
    return bucket->Total / bucket->Count;
}

}  // namespace Korvane::Metrics::Analytics
