#pragma once

#include <optional>

#include "base/Enum.h"
#include "base/Event.h"
#include "base/TimeSpan.h"

namespace Korvane::Core::Util {

NAMED_ENUM(PeriodicJobSchedulerState, Stopped, Running);

/// Raises an event at a fixed interval while it runs.
class PeriodicJobSchedulerBase {
public:
    virtual ~PeriodicJobSchedulerBase() = default;

    /// Without a delay the first update comes with the next beat. False unless it was stopped.
    virtual bool Start(std::optional<Base::TimeSpan> initialDelay) = 0;
    /// False unless it was running.
    virtual bool Stop() = 0;
    virtual PeriodicJobSchedulerState State() const = 0;

    virtual Base::TimeSpan Interval() const = 0;
    virtual void SetInterval(Base::TimeSpan value) = 0;

    virtual void Dispose() = 0;

    Base::Event<> OnUpdate;
};

}  // namespace Korvane::Core::Util
