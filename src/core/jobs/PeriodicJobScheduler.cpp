#include "core/jobs/PeriodicJobScheduler.h"

#include "base/Clock.h"
#include "core/results/Preconditions.h"

namespace Korvane::Core::Util {

using Base::TimeSpan;
namespace Preconditions = ErrorHandling::Preconditions;

std::optional<PeriodicJobSchedulerSettings> PeriodicJobSchedulerSettings::Builder::Build() const {
    if (!Preconditions::True(Interval > TimeSpan::Zero(), "Interval > TimeSpan.Zero")) return std::nullopt;
    return PeriodicJobSchedulerSettings(Interval);
}

PeriodicJobScheduler::PeriodicJobScheduler(IHeartBeat& heartBeat, const PeriodicJobSchedulerSettings& settings)
    : _heartBeat(heartBeat), _interval(settings.Interval()) {}

bool PeriodicJobScheduler::Start(std::optional<TimeSpan> initialDelay) {
    if (!Preconditions::NotDisposed(_disposed) || _beat) return false;
    _runReferenceTimestamp = Base::Clock::Steady() + (initialDelay.value_or(TimeSpan::Zero()) - _interval);
    _beat = _heartBeat.HeartBeat().Subscribe([this] { Update(); });
    return true;
}

bool PeriodicJobScheduler::Stop() {
    if (!Preconditions::NotDisposed(_disposed) || !_beat) return false;
    _beat.Reset();
    return true;
}

PeriodicJobSchedulerState PeriodicJobScheduler::State() const {
    return _beat ? PeriodicJobSchedulerState::Running : PeriodicJobSchedulerState::Stopped;
}

TimeSpan PeriodicJobScheduler::Interval() const {
    return Preconditions::NotDisposed(_disposed) ? _interval : TimeSpan::Zero();
}

void PeriodicJobScheduler::SetInterval(TimeSpan value) {
    if (!Preconditions::NotDisposed(_disposed)) return;
    if (Preconditions::True(value > TimeSpan::Zero(), "value > TimeSpan.Zero")) _interval = value;
}

void PeriodicJobScheduler::Dispose() {
    _disposed = true;
    _beat.Reset();
}

void PeriodicJobScheduler::Update() {
    const TimeSpan now = Base::Clock::Steady();
    if (_updating || now - _runReferenceTimestamp < _interval) return;
    _runReferenceTimestamp = now;
    _updating = true;
    RaiseOnUpdate();
    _updating = false;
}

void PeriodicJobScheduler::RaiseOnUpdate() {
    try {
        OnUpdate.Raise();
    } catch (...) {
        // A failing job must not keep the heartbeat's other subscribers from their beat.
    }
}

}  // namespace Korvane::Core::Util
