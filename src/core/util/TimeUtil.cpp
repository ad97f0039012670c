/*
 * Serves the current time, which an override can freeze, and converts dates to and from Unix time.
 * The override and the frozen reading of the steady clock change together under one mutex.
 * Wall-clock readers go through CurrentDateTime, while CurrentTime uses the steady clock or its
 * frozen reading. The mutex is not recursive, so code that holds it must not call these readers.
 */
#include "core/util/TimeUtil.h"

#include <cmath>
#include <mutex>

#include "base/Clock.h"
#include "base/Exception.h"
#include "core/results/Preconditions.h"

namespace Korvane::Core::Util::TimeUtil {
namespace {

using Base::DateTime;
using Base::TimeSpan;
namespace Preconditions = ErrorHandling::Preconditions;

std::mutex overrideMutex;
std::optional<DateTime> overrideDateTimeUtc;
std::optional<float> frozenCurrentTime;  // What `CurrentTime` read when the override was set.

float SecondsSinceFirstRead() {
    // Initialised once, even when threads race, and before the second reading is taken, so the
    // difference starts near zero.
    static const TimeSpan start = Base::Clock::Steady();
    return static_cast<float>((Base::Clock::Steady() - start).TotalSeconds());
}

TimeSpan SinceEpoch(DateTime time) {
    return time.ToUniversalTime() - Epoch;
}

}  // namespace

std::optional<DateTime> OverrideDateTimeUtc() {
    std::lock_guard lock(overrideMutex);
    return overrideDateTimeUtc;
}

void SetOverrideDateTimeUtc(std::optional<DateTime> time) {
    const float now = SecondsSinceFirstRead();
    std::lock_guard lock(overrideMutex);
    overrideDateTimeUtc = time;
    // Replacing an override keeps the first frozen reading. Set at 10 s and replaced at 15 s,
    // CurrentTime still gives 10; cleared at 25 s, it jumps to 25.
    frozenCurrentTime = time ? std::optional(frozenCurrentTime.value_or(now)) : std::nullopt;
}

DateTime CurrentDateTime() {
    // Works on a copy taken under the lock, so the override cannot vanish between the test and the
    // use.
    const std::optional<DateTime> frozen = OverrideDateTimeUtc();
    return frozen ? *frozen : Base::Clock::UtcNow();
}

std::int64_t CurrentTimestamp() {
    return DateTimeToTimestamp(CurrentDateTime());
}

double CurrentTimestampDouble() {
    return DateTimeToTimestampDouble(CurrentDateTime());
}

float CurrentTime() {
    const float now = SecondsSinceFirstRead();
    std::lock_guard lock(overrideMutex);
    return frozenCurrentTime.value_or(now);
}

std::int64_t DateTimeToTimestamp(DateTime time) {
    // Integer division drops the fraction: 1.5 seconds before the epoch gives -1, where the double
    // version gives -1.5.
    return SinceEpoch(time).Ticks() / TimeSpan::TicksPerSecond;
}

double DateTimeToTimestampDouble(DateTime time) {
    return SinceEpoch(time).TotalSeconds();
}

double DateTimeToMillisecondsTimestamp(DateTime time) {
    return SinceEpoch(time).TotalMilliseconds();
}

DateTime TimestampToDateTime(double seconds) {
    return MillisecondsTimestampToDateTime(seconds * 1000);
}

DateTime MillisecondsTimestampToDateTime(double milliseconds) {
    constexpr std::int64_t LongestMilliseconds = TimeSpan::Max().Ticks() / TimeSpan::TicksPerMillisecond;
    constexpr auto LongestSpan = static_cast<double>(LongestMilliseconds);
    // NaN fails every comparison, so without this test it would fail the lower bound below like a
    // date too far in the past.
    if (std::isnan(milliseconds)) throw Base::ArgumentException("A timestamp must be a number.");
    if (!Preconditions::True(milliseconds > -LongestSpan, "timestamp min ms")) return DateTime::Min();
    if (!Preconditions::True(milliseconds < LongestSpan, "timestamp max ms")) return DateTime::Max();

    const DateTime time = Epoch + TimeSpan::FromMilliseconds(std::round(milliseconds));
    Preconditions::True(time < DateTime::Max(), "timestamp max ticks");
    return time;
}

}  // namespace Korvane::Core::Util::TimeUtil
