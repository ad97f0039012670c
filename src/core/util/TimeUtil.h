#pragma once

#include <cstdint>
#include <optional>

#include "base/DateTime.h"

/// The library's clock, in UTC, and conversions to and from Unix time. It is safe from any thread.
namespace Korvane::Core::Util::TimeUtil {

inline constexpr Base::DateTime Epoch = Base::DateTime::UnixEpoch();

/// While an override is set, the library's time stands still at it.
std::optional<Base::DateTime> OverrideDateTimeUtc();
void SetOverrideDateTimeUtc(std::optional<Base::DateTime> time);

Base::DateTime CurrentDateTime();
std::int64_t CurrentTimestamp();
double CurrentTimestampDouble();

/// Seconds since the first call, on the steady clock, since its readers time waits with it: setting the wall clock
/// does not move it. An override holds it still.
float CurrentTime();

/// Whole seconds, cut toward zero.
std::int64_t DateTimeToTimestamp(Base::DateTime time);
double DateTimeToTimestampDouble(Base::DateTime time);
double DateTimeToMillisecondsTimestamp(Base::DateTime time);

/// Both round to whole milliseconds and clamp to the range of a date. NaN throws `Base::ArgumentException`.
Base::DateTime TimestampToDateTime(double seconds);
Base::DateTime MillisecondsTimestampToDateTime(double milliseconds);

}  // namespace Korvane::Core::Util::TimeUtil
