/*
 * Checks a set of values as a whole before a settings object takes them on. Build gives either
 * null or an object marked as initialized, whose setters then announce changes. The long
 * constructor runs the same checks through a temporary builder but leaves its object unmarked. The
 * setters check nothing, so the ranges are enforced only at construction.
 */
#include "tracking/batched/BatchedTrackSettings.h"

#include <utility>

#include "core/results/MultiPreconditions.h"

namespace Korvane::Kdk::Services::Track {

BatchedTrackSettings::Builder::Builder(std::shared_ptr<BatcherSettings> normalPrioritySettings,
                                       std::shared_ptr<BatcherSettings> highPrioritySettings,
                                       int maxBatchesSentBeforeFlood, int maxCallsSentBeforeFlood,
                                       int maxCallsQueuedBeforeFlood, Base::TimeSpan floodTime)
    : NormalPrioritySettings(std::move(normalPrioritySettings)),
      HighPrioritySettings(std::move(highPrioritySettings)),
      MaxBatchesSentBeforeFlood(maxBatchesSentBeforeFlood),
      MaxCallsSentBeforeFlood(maxCallsSentBeforeFlood),
      MaxCallsQueuedBeforeFlood(maxCallsQueuedBeforeFlood),
      FloodTime(floodTime) {}

std::shared_ptr<BatchedTrackSettings> BatchedTrackSettings::Builder::Build() const {
    Core::ErrorHandling::MultiPreconditions checks;
    checks.NotNull(NormalPrioritySettings, "NormalPrioritySettings");
    checks.NotNull(HighPrioritySettings, "HighPrioritySettings");
    checks.True(MaxBatchesSentBeforeFlood >= 0, "MaxBatchesSentBeforeFlood >= 0");
    checks.True(MaxCallsSentBeforeFlood >= 0, "MaxCallsSentBeforeFlood >= 0");
    checks.True(MaxCallsQueuedBeforeFlood >= 0, "MaxCallsQueuedBeforeFlood >= 0");
    checks.True(FloodTime >= Base::TimeSpan::Zero(), "FloodTime.TotalSeconds >= 0");
    if (!checks) return nullptr;

    const auto settings = std::make_shared<BatchedTrackSettings>();
    // The values are copied, so the builder can be changed and used again, but both batchers'
    // settings stay shared through their pointers.
    settings->_values = *this;
    settings->_isInitialized = true;
    return settings;
}

// Both batcher settings are null here, a state that Build would refuse.
BatchedTrackSettings::BatchedTrackSettings() = default;

BatchedTrackSettings::BatchedTrackSettings(std::shared_ptr<BatcherSettings> normalPrioritySettings,
                                           std::shared_ptr<BatcherSettings> highPrioritySettings,
                                           int maxBatchesSentBeforeFlood, int maxCallsSentBeforeFlood,
                                           int maxCallsQueuedBeforeFlood, int floodTimeInMilliseconds) {
    const Builder builder(std::move(normalPrioritySettings), std::move(highPrioritySettings), maxBatchesSentBeforeFlood,
                          maxCallsSentBeforeFlood, maxCallsQueuedBeforeFlood,
                          Base::TimeSpan::FromMilliseconds(floodTimeInMilliseconds));
    // The built object serves only as the verdict and is dropped. The values come from the
    // builder, and the flag stays false, so later setters raise nothing.
    if (builder.Build()) _values = builder;
}

}  // namespace Korvane::Kdk::Services::Track
