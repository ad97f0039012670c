#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/TimeSpan.h"

namespace Base {

enum class DateTimeKind { Utc, Local };

/// A calendar date and a time of day, field by field.
struct CivilTime {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

/// A clock reading between the years 1 and 9999, in ticks of 100 ns. Arithmetic saturates.
/// Comparing and subtracting look at the reading alone, not at its kind. `Clock` tells the time.
class DateTime {
public:
    static constexpr std::string_view GeneralFormat = "MM/dd/yyyy HH:mm:ss";

    /// The earliest time.
    constexpr DateTime() = default;
    explicit DateTime(const CivilTime& time, DateTimeKind kind = DateTimeKind::Utc);

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return FromTicks(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return FromTicks(719'162 * TimeSpan::TicksPerDay); }
    static constexpr DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Utc) {
        DateTime time;
        time._ticks = std::clamp<std::int64_t>(ticks, 0, MaxTicks);
        time._kind = kind;
        return time;
    }

    /// Reads a text written with `format`, which may use the fields y, M, d, H, m, s and f.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view format = GeneralFormat,
                                         DateTimeKind kind = DateTimeKind::Local);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }
    constexpr DateTime Date() const { return *this - TimeOfDay(); }
    CivilTime Civil() const;

    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    /// Runs of y, M, d, H, m, s and f are fields as wide as the run, "zzz" is the offset from UTC, and anything else
    /// stands for itself.
    std::string ToString(std::string_view format = GeneralFormat) const;

    constexpr DateTime operator+(TimeSpan span) const {
        return FromTicks((TimeSpan::FromTicks(_ticks) + span).Ticks(), _kind);
    }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Utc;
};

}  // namespace Base
