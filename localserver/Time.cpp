/*
 * Turns the 100 ns ticks of the replaceable clocks into chrono types, cutting wall time to whole
 * milliseconds.
 */
#include "localserver/Time.h"

#include "base/Clock.h"

namespace LocalServer {

Instant Now() {
    const Base::TimeSpan sinceEpoch = Base::Clock::UtcNow() - Base::DateTime::UnixEpoch();
    return Instant(Duration(sinceEpoch.Ticks() / Base::TimeSpan::TicksPerMillisecond));
}

SteadyTime Uptime() {
    return Base::Clock::Steady().Ticks() * 100ns;
}

}  // namespace LocalServer
