#pragma once

#include <mutex>

#include "tracking/model/Forward.h"

namespace Korvane::Kdk::Services::Track {

/// Hands out stamps: a random uuid with a rising index, and a new uuid after every `batchSize` of them.
class StampSequence {
public:
    explicit StampSequence(int batchSize) : _batchSize(batchSize) {}

    void Stamp(TrackEventBase& record);

private:
    const int _batchSize;
    std::mutex _mutex;
    std::string _uuid;
    int _nextIndex = 0;
};

}  // namespace Korvane::Kdk::Services::Track
