#pragma once

#include <atomic>

#include "base/Clock.h"

namespace Testing {

/// Stands in for the system's clocks while it lives, and moves only when told to.
class ManualClock final : public Base::TimeSource {
public:
    explicit ManualClock(Base::DateTime utcStart = Base::DateTime({.Year = 2024, .Month = 3, .Day = 14, .Hour = 12}),
                         Base::TimeSpan utcOffset = {});
    ~ManualClock() override;

    /// Delays that come due end on the pool; `Base::ThreadPool::WaitUntilIdle` waits for them.
    void Advance(Base::TimeSpan span);
    void AdvanceSeconds(double seconds) { Advance(Base::TimeSpan::FromSeconds(seconds)); }

    /// Sets the wall clock as a user may, either way; the steady clock does not notice.
    void MoveWallClock(Base::TimeSpan span) { _wallShiftTicks += span.Ticks(); }

    Base::DateTime UtcNow() const override {
        return _utcStart + Elapsed() + Base::TimeSpan::FromTicks(_wallShiftTicks);
    }
    Base::TimeSpan Steady() const override { return _steadyStart + Elapsed(); }
    Base::TimeSpan UtcOffset(Base::DateTime) const override { return _utcOffset; }

private:
    Base::TimeSpan Elapsed() const { return Base::TimeSpan::FromTicks(_elapsedTicks); }

    const Base::DateTime _utcStart;
    const Base::TimeSpan _utcOffset;
    const Base::TimeSpan _steadyStart = Base::Clock::Steady();
    std::atomic<std::int64_t> _elapsedTicks = 0;
    std::atomic<std::int64_t> _wallShiftTicks = 0;
};

}  // namespace Testing
