#include "tracking/typed/KTrackModules.h"

#include "core/results/MultiPreconditions.h"
#include "tracking/model/TrackServiceBase.h"

namespace Korvane::Metrics::KTrack {

bool KTrackBase::Log(const KTrackEvent& event) const {
    Korvane::Core::ErrorHandling::MultiPreconditions checks;
    checks.False(_disposed, "{0} was already disposed when calling LogEvent", _name);
    checks.True(_sharedState.HasStarted, "LogEvent has been called before AppStarted");
    checks.NotNull(_sharedState.TrackService, "trackService");
    if (!checks) return false;
    try {
        _sharedState.TrackService->LogEvent(event.ToTrackEvent());
        return true;
    } catch (...) {
        return false;
    }
}

bool KTrackCore::SetStarted(bool started) {
    _sharedState.HasStarted = started;
    return true;
}

}  // namespace Korvane::Metrics::KTrack
