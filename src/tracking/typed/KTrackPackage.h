#pragma once

#include "tracking/typed/KTrackModules.h"

namespace Korvane::Kdk::Services::Track {
class TrackPackageBase;
}

namespace Korvane::Metrics::KTrack {

/// The typed tracking library: a module for each business area, all logging to one tracking package that outlives it.
class KTrackPackage {
    KTrackSharedState _sharedState;  // Ahead of the modules, which refer to it.

public:
    KTrackPackage(KTrackSettings settings, Kdk::Services::Track::TrackPackageBase& track,
                  Korvane::Core::Util::PreferencesBase& preferences);
    KTrackPackage(const KTrackPackage&) = delete;
    KTrackPackage& operator=(const KTrackPackage&) = delete;

    /// From then on every module refuses to log.
    void Dispose();

    KTrackCore Core{"KTrackCore", _sharedState};
    KTrackAdjust Adjust{"KTrackAdjust", _sharedState};
    KTrackAds Ads{"KTrackAds", _sharedState};
    KTrackCompliance Compliance{"KTrackCompliance", _sharedState};
    KTrackEconomy Economy{"KTrackEconomy", _sharedState};
    KTrackGraph Graph{"KTrackGraph", _sharedState};
    KTrackInAppPurchase InAppPurchase{"InAppPurchase", _sharedState};
    KTrackMessaging Messaging{"KTrackMessaging", _sharedState};
    KTrackGuilds Guilds{"KTrackGuilds", _sharedState};
    KTrackDemographic Demographic{"KTrackDemographic", _sharedState};
};

}  // namespace Korvane::Metrics::KTrack
