#pragma once

#include "base/Clock.h"

namespace Korvane::Metrics::Analytics {

/// Says when statistics are due. Each send stretches the wait for the next, so a long run sends ever less. The waits
/// run on the steady clock, so that setting the wall clock back does not hold the sends up.
class SendSchedule {
public:
    void Restart() {
        _lastSent = Base::Clock::Steady();
        _limiter = 1;
    }

    /// True, once, when `interval` as stretched so far has passed; the caller must then send.
    bool TakeIfDue(Base::TimeSpan interval, float multiplier) {
        const Base::TimeSpan now = Base::Clock::Steady();
        if (now < _lastSent + interval * _limiter) return false;
        _lastSent = now;
        _limiter *= multiplier;
        return true;
    }

private:
    Base::TimeSpan _lastSent;
    float _limiter = 1;
};

}  // namespace Korvane::Metrics::Analytics
