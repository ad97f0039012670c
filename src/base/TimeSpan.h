#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

#include "base/Numbers.h"

namespace Base {

/// A duration in ticks of 100 ns. Arithmetic saturates.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan Min() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }
    static constexpr TimeSpan Max() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromMilliseconds(double count) { return FromUnits(count, TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return FromUnits(count, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return FromUnits(count, TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return FromUnits(count, TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return FromUnits(count, TicksPerDay); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    constexpr double TotalMilliseconds() const { return InUnits(TicksPerMillisecond); }
    constexpr double TotalSeconds() const { return InUnits(TicksPerSecond); }
    constexpr double TotalMinutes() const { return InUnits(TicksPerMinute); }
    constexpr double TotalHours() const { return InUnits(TicksPerHour); }
    constexpr double TotalDays() const { return InUnits(TicksPerDay); }

    // The fields of a clock display: 90 minutes are 1 hour and 30 minutes.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;

    constexpr TimeSpan operator+(TimeSpan other) const {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(_ticks, other._ticks, &sum)) return other._ticks < 0 ? Min() : Max();
        return TimeSpan(sum);
    }
    constexpr TimeSpan operator-() const { return *this == Min() ? Max() : TimeSpan(-_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    constexpr TimeSpan operator*(double factor) const { return FromUnits(factor, _ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    static constexpr TimeSpan FromUnits(double count, std::int64_t unit) {
        // The whole units are multiplied as integers: a double cannot hold every tick of a span of decades.
        const auto whole = TruncateToInt<std::int64_t>(count);
        std::int64_t ticks = 0;
        if (__builtin_mul_overflow(whole, unit, &ticks)) return (count < 0) != (unit < 0) ? Min() : Max();
        const double rest = (count - static_cast<double>(whole)) * static_cast<double>(unit);
        return TimeSpan(ticks) + TimeSpan(TruncateToInt<std::int64_t>(rest + (rest < 0 ? -0.5 : 0.5)));
    }

    constexpr double InUnits(std::int64_t unit) const {
        return static_cast<double>(_ticks) / static_cast<double>(unit);
    }

    std::int64_t _ticks = 0;
};

}  // namespace Base
