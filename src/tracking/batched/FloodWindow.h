#pragma once

#include <cstdint>
#include <deque>

#include "base/TimeSpan.h"

namespace Korvane::Kdk::Services::Track {

/// Counts what has been let through lately, so that no more than a limit passes within any stretch of time.
class FloodWindow {
public:
    /// Lets through what fits of `count`, and gives how many do not. A `max` of 0 or a `floodTime` of 0 is no limit.
    int CheckFloodControl(int count, int max, Base::TimeSpan floodTime);

private:
    struct FloodWindowItem {
        int Count;
        Base::TimeSpan Timestamp;  // On the steady clock.
    };

    void RemoveOldFloodItems(Base::TimeSpan cutOff);

    std::deque<FloodWindowItem> _items;
    std::int64_t _sum = 0;
};

}  // namespace Korvane::Kdk::Services::Track
