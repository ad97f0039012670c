/*
 * Makes itself the source of `Base::Clock` for as long as it lives, and has the thread pool look
 * at its delays again after each advance.
 */
#include "support/base/ManualClock.h"

#include "base/ThreadPool.h"

namespace Testing {

ManualClock::ManualClock(Base::DateTime utcStart, Base::TimeSpan utcOffset)
    : _utcStart(utcStart), _utcOffset(utcOffset) {
    // `_steadyStart` is initialised before this, so it was read from the source that was set until
    // now.
    Base::Clock::SetSource(this);
}

ManualClock::~ManualClock() {
    Base::Clock::SetSource(nullptr);
}

void ManualClock::Advance(Base::TimeSpan span) {
    // Added first, so that the check of the delays already sees the new time.
    _elapsedTicks += span.Ticks();
    Base::ThreadPool::CheckDelays();
}

}  // namespace Testing
