#pragma once

#include "base/TimeSpan.h"

namespace Korvane::Core::Util {

/// A one-shot timer. Dropping it does not cancel it.
class ITimer {
public:
    virtual ~ITimer() = default;

    virtual void Cancel() = 0;

    /// Waits anew, also when the action has already run.
    virtual void RestartWithTime(Base::TimeSpan newTime) = 0;
    void RestartWithTime(float seconds) { RestartWithTime(Base::TimeSpan::FromSeconds(seconds)); }
};

}  // namespace Korvane::Core::Util
