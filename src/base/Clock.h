#pragma once

#include "base/DateTime.h"

namespace Base {

/// Where the time comes from. It is read from any thread.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    virtual DateTime UtcNow() const = 0;
    virtual TimeSpan Steady() const = 0;
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
};

/// The one clock of the program.
namespace Clock {

DateTime UtcNow();

/// The local time.
DateTime Now();

/// Time since an arbitrary moment; it never jumps or runs back.
TimeSpan Steady();

/// How far local time is ahead of UTC at that moment.
TimeSpan UtcOffset(DateTime utc);

/// Replaces the system's clocks, or brings them back when null. No reader uses the old source once this returns.
void SetSource(const TimeSource* source);

}  // namespace Clock
}  // namespace Base
