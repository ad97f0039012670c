/*
 * Holds borrowed pointers to the two packages and passes records on to the batched tracking
 * service. Initialize and Reset set and clear both together, so callers find either both or
 * neither.
 */
#include "analytics/game/KTrackData.h"

#include "analytics/metrics/AnalyticsPackage.h"
#include "tracking/batched/TrackPackage.h"

namespace Skerrow::Game::Controllers::Analytics::Data {

void KTrackData::Initialize(Metrics::AnalyticsPackageBase& analyticsPackage, Track::TrackPackageBase& trackPackage) {
    _analyticsPackage = &analyticsPackage;
    _trackPackage = &trackPackage;
}

void KTrackData::Reset() {
    _analyticsPackage = nullptr;
    _trackPackage = nullptr;
}

Metrics::AnalyticsServiceBase* KTrackData::AnalyticsService() const {
    return _analyticsPackage ? _analyticsPackage->AnalyticsService() : nullptr;
}

// The three public calls share this null check. A missing package and a missing service end alike:
// the record is dropped without an error. The template is defined here, so only this file can use
// it.
template <class Args>
void KTrackData::Log(const Args& args) const {
    if (auto* service = _trackPackage ? _trackPackage->BatchedService() : nullptr) service->Log(args);
}

void KTrackData::LogCount(const Track::CountArgs& count) const {
    Log(count);
}

void KTrackData::LogEconomy(const Track::EconomyArgs& economy) const {
    Log(economy);
}

void KTrackData::LogAssociate(const Track::AssociateArgs& associate) const {
    Log(associate);
}

}  // namespace Skerrow::Game::Controllers::Analytics::Data
