/*
 * Measures steady time from its construction and, once a frame, turns it into a capped and scaled
 * game step.
 */
#include "engine/host/FrameClock.h"

#include <algorithm>

#include "base/Clock.h"
#include "engine/host/Host.h"

namespace Engine {

FrameClock::FrameClock() : _startTicks(Base::Clock::Steady().Ticks()) {}

void FrameClock::BeginFrame() {
    const double now = Realtime();
    _unscaledDelta = now - _unscaledNow;
    _unscaledNow = now;
    // The cap comes before the scale: a stall of 2 s at scale 0.5 moves game time by 1/3 * 0.5,
    // about 0.17 s.
    _delta = std::min(_unscaledDelta, LongestStep) * _scale;
    _now += _delta;
    ++_frameCount;
}

double FrameClock::Realtime() const {
    return (Base::Clock::Steady() - Base::TimeSpan::FromTicks(_startTicks)).TotalSeconds();
}

FrameClock& Time() {
    return Host::Current().Clock();
}

}  // namespace Engine
