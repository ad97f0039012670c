#pragma once

#include <optional>

#include "base/TimeSpan.h"
#include "core/jobs/IHeartBeat.h"
#include "core/jobs/PeriodicJobSchedulerBase.h"

namespace Korvane::Core::Util {

/// How often a periodic job runs. Only the builder makes one, so the interval is always positive.
class PeriodicJobSchedulerSettings {
public:
    struct Builder {
        Builder() = default;
        explicit Builder(const PeriodicJobSchedulerSettings& settings) : Interval(settings.Interval()) {}

        /// None unless the interval is positive.
        std::optional<PeriodicJobSchedulerSettings> Build() const;

        Base::TimeSpan Interval = Base::TimeSpan::FromSeconds(60);
    };

    Base::TimeSpan Interval() const { return _interval; }

private:
    explicit PeriodicJobSchedulerSettings(Base::TimeSpan interval) : _interval(interval) {}

    Base::TimeSpan _interval;
};

/// Measures its interval on the beats of a heartbeat; it slips by up to a beat each time and never catches up.
class PeriodicJobScheduler final : public PeriodicJobSchedulerBase {
public:
    PeriodicJobScheduler(IHeartBeat& heartBeat, const PeriodicJobSchedulerSettings& settings);

    bool Start(std::optional<Base::TimeSpan> initialDelay) override;
    bool Stop() override;
    PeriodicJobSchedulerState State() const override;
    Base::TimeSpan Interval() const override;
    void SetInterval(Base::TimeSpan value) override;
    void Dispose() override;

private:
    void Update();
    void RaiseOnUpdate();

    IHeartBeat& _heartBeat;
    Base::TimeSpan _interval;
    Base::TimeSpan _runReferenceTimestamp;  // On the steady clock.
    Base::Subscription _beat;
    bool _updating = false;
    bool _disposed = false;
};

}  // namespace Korvane::Core::Util
