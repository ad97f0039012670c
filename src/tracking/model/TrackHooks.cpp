/*
 * Sends the three kinds of hook arguments through one shared Raise, which stops after disposal and
 * swallows what handlers throw.
 */
#include "tracking/model/TrackHooks.h"

#include "core/results/Preconditions.h"

namespace Korvane::Kdk::Services::Track {

template <class Args>
void TrackHooks::Raise(Base::Event<const Args&>& event, std::string_view operation, const Args& args) {
    // The flag is read once, before the handlers run, so a Dispose during a raise does not stop
    // that raise.
    if (!Core::ErrorHandling::Preconditions::False(_disposed, "TrackHooks was already disposed when calling {0}()",
                                                   operation)) {
        return;
    }
    try {
        event.Raise(args);
    } catch (...) {
        // An observer's fault must not cost the caller its record.
    }
}

void TrackHooks::RaiseAppLoadIdInitialized(std::int64_t appLoadId) {
    // Args is deduced from the event alone, as a braced list takes no part in deduction.
    Raise(AppLoadIdInitialized, "RaiseAppLoadIdInitialized", {.AppLoadId = appLoadId});
}

void TrackHooks::RaiseAppLoadIdRefreshed(std::int64_t appLoadId) {
    Raise(AppLoadIdRefreshed, "RaiseAppLoadIdRefreshed", {.AppLoadId = appLoadId});
}

void TrackHooks::RaiseTrackCallsGenerated(std::string_view trackType, int count) {
    Raise(TrackCallsGenerated, "RaiseTrackCallsGenerated", {.TrackType = std::string(trackType), .Count = count});
}

}  // namespace Korvane::Kdk::Services::Track
