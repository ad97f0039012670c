#pragma once

#include "base/Event.h"
#include "core/jobs/BatcherTypes.h"
#include "tracking/model/Forward.h"

namespace Korvane::Kdk::Services::Track {

/// The two batchers' settings, and the flood limits with their common window.
/// A limit of 0 is no limit, and a window of 0 switches all three off.
class BatchedTrackSettings {
public:
    /// The values in the making.
    struct Builder {
        Builder() = default;
        Builder(std::shared_ptr<BatcherSettings> normalPrioritySettings,
                std::shared_ptr<BatcherSettings> highPrioritySettings, int maxBatchesSentBeforeFlood,
                int maxCallsSentBeforeFlood, int maxCallsQueuedBeforeFlood, Base::TimeSpan floodTime);
        explicit Builder(const BatchedTrackSettings& settings) : Builder(settings._values) {}

        /// Null when a batcher has no settings or a value is negative.
        std::shared_ptr<BatchedTrackSettings> Build() const;

        std::shared_ptr<BatcherSettings> NormalPrioritySettings;
        std::shared_ptr<BatcherSettings> HighPrioritySettings;
        int MaxBatchesSentBeforeFlood = 0;
        int MaxCallsSentBeforeFlood = 0;
        int MaxCallsQueuedBeforeFlood = 0;
        Base::TimeSpan FloodTime;
    };

    BatchedTrackSettings();

    /// Stays empty when the builder would refuse the values.
    BatchedTrackSettings(std::shared_ptr<BatcherSettings> normalPrioritySettings,
                         std::shared_ptr<BatcherSettings> highPrioritySettings, int maxBatchesSentBeforeFlood,
                         int maxCallsSentBeforeFlood, int maxCallsQueuedBeforeFlood, int floodTimeInMilliseconds);

    const std::shared_ptr<BatcherSettings>& NormalPrioritySettings() const { return _values.NormalPrioritySettings; }
    const std::shared_ptr<BatcherSettings>& HighPrioritySettings() const { return _values.HighPrioritySettings; }
    int MaxBatchesSentBeforeFlood() const { return _values.MaxBatchesSentBeforeFlood; }
    int MaxCallsSentBeforeFlood() const { return _values.MaxCallsSentBeforeFlood; }
    int MaxCallsQueuedBeforeFlood() const { return _values.MaxCallsQueuedBeforeFlood; }
    Base::TimeSpan FloodTime() const { return _values.FloodTime; }
    int FloodTimeInMilliseconds() const { return Base::TruncateToInt(FloodTime().TotalMilliseconds()); }

    void SetNormalPrioritySettings(std::shared_ptr<BatcherSettings> value) {
        Set(_values.NormalPrioritySettings, value);
    }
    void SetHighPrioritySettings(std::shared_ptr<BatcherSettings> value) { Set(_values.HighPrioritySettings, value); }
    void SetMaxBatchesSentBeforeFlood(int value) { Set(_values.MaxBatchesSentBeforeFlood, value); }
    void SetMaxCallsSentBeforeFlood(int value) { Set(_values.MaxCallsSentBeforeFlood, value); }
    void SetMaxCallsQueuedBeforeFlood(int value) { Set(_values.MaxCallsQueuedBeforeFlood, value); }
    void SetFloodTime(Base::TimeSpan value) { Set(_values.FloodTime, value); }
    void SetFloodTimeInMilliseconds(int value) { SetFloodTime(Base::TimeSpan::FromMilliseconds(value)); }

    /// Raised only by settings that a builder made.
    Base::Event<> SettingsChanged;

private:
    template <class T>
    void Set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        if (_isInitialized) SettingsChanged.Raise();
    }

    Builder _values;
    bool _isInitialized = false;
};

}  // namespace Korvane::Kdk::Services::Track
