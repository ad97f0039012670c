#pragma once

#include <functional>
#include <string_view>

#include "base/Clock.h"
#include "tracking/model/Forward.h"
#include "tracking/typed/KTrackSettings.h"

namespace Korvane::Metrics::KTrack {

/// What all modules of one package work with.
struct KTrackSharedState {
    static constexpr Base::DateTime ZeroUtcValue = Base::DateTime::Min();

    /// 0 for the zero value, and for a time that is not in UTC.
    static std::int64_t DateTimeToTimestampUtc(Base::DateTime dateTimeUtc);

    Base::DateTime UtcNow() const { return UtcNowFunction ? UtcNowFunction() : Base::Clock::UtcNow(); }
    std::string GetPrefsKey(std::string_view subKey) const;

    const KTrackSettings Settings;
    Kdk::Services::Track::TrackServiceBase* const TrackService;  ///< Null when the tracking package had none.
    Core::Util::PreferencesBase& Preferences;
    std::function<Base::DateTime()> UtcNowFunction;
    bool HasStarted = false;
};

}  // namespace Korvane::Metrics::KTrack
