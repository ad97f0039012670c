/*
 * Keeps a running sum of what was let through within the window, dropping expired items before
 * each new check.
 */
#include "tracking/batched/FloodWindow.h"

#include <algorithm>

#include "base/Clock.h"

namespace Korvane::Kdk::Services::Track {

int FloodWindow::CheckFloodControl(int count, int max, Base::TimeSpan floodTime) {
    if (floodTime <= Base::TimeSpan::Zero()) return 0;
    const Base::TimeSpan now = Base::Clock::Steady();
    RemoveOldFloodItems(now - floodTime);

    // With a max of 10 and a sum of 8, a count of 5 lets 2 through and returns 3. The clamp gives
    // 0 when max was lowered below the sum.
    const int fitting = max < 1 ? count : static_cast<int>(std::clamp<std::int64_t>(max - _sum, 0, count));
    if (fitting > 0) _items.push_back({fitting, now});
    _sum += fitting;
    return count - fitting;
}

void FloodWindow::RemoveOldFloodItems(Base::TimeSpan cutOff) {
    while (!_items.empty() && _items.front().Timestamp < cutOff) {
        _sum -= _items.front().Count;
        _items.pop_front();
    }
}

}  // namespace Korvane::Kdk::Services::Track
