/*
 * Answers time queries from the system's clocks, or from a replacement source while one is set.
 * Each query passes through `Read`, which picks the source and calls it under the same mutex that
 * `SetSource` takes.
 */
#include "base/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace Base {
namespace {

class SystemTime final : public TimeSource {
public:
    DateTime UtcNow() const override { return DateTime::UnixEpoch() + SinceEpoch<std::chrono::system_clock>(); }

    TimeSpan Steady() const override { return SinceEpoch<std::chrono::steady_clock>(); }

    TimeSpan UtcOffset(DateTime utc) const override {
        const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
        std::tm local{};
        localtime_r(&seconds, &local);
        return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::TicksPerSecond);
    }

private:
    template <class SystemClock>
    static TimeSpan SinceEpoch() {
        // A tick is 100 ns, so 1,500 ns make 15 ticks.
        return TimeSpan::FromTicks(std::chrono::nanoseconds(SystemClock::now().time_since_epoch()).count() / 100);
    }
};

std::mutex sourceMutex;
// Not owned: the source must live until another call to `SetSource` returns.
const TimeSource* replacement = nullptr;

template <class Reading, class... Args>
Reading Read(Reading (TimeSource::*reading)(Args...) const, Args... args) {
    const SystemTime system;
    // Held during the call itself, so a source must not call `Clock`, which would lock the mutex
    // again.
    std::lock_guard lock(sourceMutex);
    return ((replacement ? *replacement : system).*reading)(args...);
}

}  // namespace

DateTime Clock::UtcNow() {
    return Read(&TimeSource::UtcNow);
}

DateTime Clock::Now() {
    // The offset is read through `Clock` too, so a replacement also decides the local time.
    return UtcNow().ToLocalTime();
}

TimeSpan Clock::Steady() {
    return Read(&TimeSource::Steady);
}

TimeSpan Clock::UtcOffset(DateTime utc) {
    return Read(&TimeSource::UtcOffset, utc);
}

void Clock::SetSource(const TimeSource* source) {
    std::lock_guard lock(sourceMutex);
    replacement = source;
}

}  // namespace Base
