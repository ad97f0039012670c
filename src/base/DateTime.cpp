/*
 * Converts between ticks, calendar fields, text and time zones. Parsing and formatting both split
 * the format into runs of one letter and share `FieldOf` to find the field a run stands for.
 * Parsed fields are checked before they reach the constructor, which turns them into ticks, and
 * the conversions between local time and UTC get their offset from `Clock`.
 */
#include "base/DateTime.h"

#include <chrono>
#include <cstdlib>

#include "base/Clock.h"
#include "base/Format.h"

namespace Base {
namespace {

constexpr std::size_t FractionDigits = 7;

std::chrono::year_month_day CalendarDate(const CivilTime& time) {
    return std::chrono::year(time.Year) / time.Month / time.Day;
}

// Returns a pointer so that `Parse` can write the field and `ToString` read it. Case matters: 'M'
// is the month, 'm' the minute.
int* FieldOf(CivilTime& time, char letter) {
    switch (letter) {
        case 'y': return &time.Year;
        case 'M': return &time.Month;
        case 'd': return &time.Day;
        case 'H': return &time.Hour;
        case 'm': return &time.Minute;
        case 's': return &time.Second;
        default: return nullptr;
    }
}

/// Takes the leading run of equal characters off `format`.
std::string_view TakeRun(std::string_view& format) {
    const std::string_view run = format.substr(0, format.find_first_not_of(format.front()));
    format.remove_prefix(run.size());
    return run;
}

std::string Padded(std::int64_t value, std::size_t width) {
    return ToString(value, "D" + ToString(width));
}

std::string OffsetText(TimeSpan offset) {
    // The sign comes from the whole span, since an offset of minus 30 minutes has 0 hours and
    // would lose it: the result is "-00:30".
    return Format("{0}{1:D2}:{2:D2}", offset < TimeSpan::Zero() ? "-" : "+", std::abs(offset.Hours()),
                  std::abs(offset.Minutes()));
}

}  // namespace

DateTime::DateTime(const CivilTime& time, DateTimeKind kind) {
    // Days count from 1970, so January 2, 1970 gives 1, and adding `UnixEpoch()` shifts the sum to
    // ticks since year 1.
    const auto days = std::chrono::sys_days(CalendarDate(time)).time_since_epoch().count();
    const TimeSpan sinceEpoch = TimeSpan::FromDays(static_cast<double>(days)) + TimeSpan::FromHours(time.Hour) +
                                TimeSpan::FromMinutes(time.Minute) + TimeSpan::FromSeconds(time.Second);
    *this = FromTicks((UnixEpoch() + sinceEpoch).Ticks(), kind);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view format, DateTimeKind kind) {
    CivilTime time;
    TimeSpan fraction;
    // Each run takes as many characters as it is long, so equal lengths keep the cuts below within
    // the text.
    if (text.size() != format.size()) return std::nullopt;
    while (!format.empty()) {
        const std::string_view run = TakeRun(format);
        const std::string_view piece = text.substr(0, run.size());
        text.remove_prefix(run.size());

        int* field = FieldOf(time, run.front());
        if (!field && run.front() != 'f') {
            if (piece != run) return std::nullopt;
            continue;
        }
        const auto number = ParseNumber<int>(piece);
        // The digit check also turns away signs, such as "-5" for a two-letter field.
        if (!number || piece.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        if (field) {
            *field = run == "yy" ? 2000 + *number : *number;
        } else {
            // The width sets the scale: "25" read with "ff" is 25 / 100, or 0.25 s.
            fraction = TimeSpan::FromSeconds(*number / std::pow(10.0, static_cast<double>(run.size())));
        }
    }
    // The calendar accepts a year 0, which lies before the earliest `DateTime`, so the year is
    // tested apart.
    if (time.Year < 1 || !CalendarDate(time).ok() || time.Hour > 23 || time.Minute > 59 || time.Second > 59) {
        return std::nullopt;
    }
    return DateTime(time, kind) + fraction;
}

CivilTime DateTime::Civil() const {
    // `Date()` is midnight, so the difference is whole days, also before 1970.
    const std::chrono::year_month_day date(std::chrono::sys_days(std::chrono::days((Date() - UnixEpoch()).Days())));
    const TimeSpan time = TimeOfDay();
    return {.Year = static_cast<int>(date.year()),
            .Month = static_cast<int>(static_cast<unsigned>(date.month())),
            .Day = static_cast<int>(static_cast<unsigned>(date.day())),
            .Hour = time.Hours(),
            .Minute = time.Minutes(),
            .Second = time.Seconds()};
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    // The offset depends on the answer; a second round settles it near a change of daylight saving time.
    const DateTime reading = FromTicks(_ticks);
    return reading - Clock::UtcOffset(reading - Clock::UtcOffset(reading));
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    // The kind is set first because adding a span keeps it; the offset is looked up for the
    // original UTC time.
    return FromTicks(_ticks, DateTimeKind::Local) + Clock::UtcOffset(*this);
}

std::string DateTime::ToString(std::string_view format) const {
    CivilTime time = Civil();
    std::string text;
    while (!format.empty()) {
        const std::string_view run = TakeRun(format);
        // "yy" writes 2024 as "24", which `Parse` reads as 2024 again; the round trip holds for
        // 2000 to 2099.
        if (const int* field = FieldOf(time, run.front())) {
            text += Padded(run == "yy" ? *field % 100 : *field, run.size());
        } else if (run.front() == 'f') {
            // Padding to seven digits before cutting keeps leading zeros: 5 ms are 50,000 ticks,
            // "0050000", and "fff" gives "005".
            text += Padded(_ticks % TimeSpan::TicksPerSecond, FractionDigits).substr(0, run.size());
        } else if (run == "zzz") {
            // Subtraction ignores the kinds, so local 12:00 less 10:00 UTC yields "+02:00".
            text += OffsetText(*this - ToUniversalTime());
        } else {
            text += run;
        }
    }
    return text;
}

}  // namespace Base
