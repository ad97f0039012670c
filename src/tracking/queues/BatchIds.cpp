#include "tracking/queues/BatchIds.h"

#include <algorithm>
#include <utility>

namespace Korvane::Kdk::Services::Common {

int BatchIds::Begin(int highestId) {
    _inFlight.insert(_current);
    const int circle = std::max(highestId, 0) + 1;
    for (int step = 1; step <= circle; ++step) {
        const int next = (_current + step) % circle;
        if (!_inFlight.contains(next)) return std::exchange(_current, next);
    }
    return std::exchange(_current, *_inFlight.rbegin() + 1);
}

}  // namespace Korvane::Kdk::Services::Common
