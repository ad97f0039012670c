#include "tracking/typed/KTrackPackage.h"

#include <initializer_list>
#include <utility>

#include "tracking/batched/TrackPackage.h"

namespace Korvane::Metrics::KTrack {

KTrackPackage::KTrackPackage(KTrackSettings settings, Kdk::Services::Track::TrackPackageBase& track,
                             Korvane::Core::Util::PreferencesBase& preferences)
    : _sharedState{std::move(settings), track.Service(), preferences} {}

void KTrackPackage::Dispose() {
    const std::initializer_list<KTrackBase*> modules{&Messaging, &InAppPurchase, &Graph,  &Economy,     &Compliance,
                                                     &Ads,       &Adjust,        &Guilds, &Demographic, &Core};
    for (KTrackBase* module : modules) module->Dispose();
}

}  // namespace Korvane::Metrics::KTrack
