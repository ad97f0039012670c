#pragma once

#include <set>

namespace Korvane::Kdk::Services::Common {

/// Numbers a queue's batches in a circle, passing over those that are still being sent.
class BatchIds {
public:
    int Current() const { return _current; }

    /// Gives the current id and moves on, past `highestId` only when every id up to it is in use.
    int Begin(int highestId);

    /// False unless that batch was being sent.
    bool End(int batchId) { return _inFlight.erase(batchId) > 0; }

private:
    int _current = 0;
    std::set<int> _inFlight;
};

}  // namespace Korvane::Kdk::Services::Common
