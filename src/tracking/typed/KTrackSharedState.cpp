#include "tracking/typed/KTrackSharedState.h"

#include "core/results/Preconditions.h"
#include "core/util/TimeUtil.h"

namespace Korvane::Metrics::KTrack {

std::int64_t KTrackSharedState::DateTimeToTimestampUtc(Base::DateTime dateTimeUtc) {
    const bool isUtc = Core::ErrorHandling::Preconditions::True(dateTimeUtc.Kind() == Base::DateTimeKind::Utc,
                                                                "DateTimeKind.Utc == dateTimeUtc.Kind");
    return isUtc && dateTimeUtc != ZeroUtcValue ? Core::Util::TimeUtil::DateTimeToTimestamp(dateTimeUtc) : 0;
}

std::string KTrackSharedState::GetPrefsKey(std::string_view subKey) const {
    return Base::Format("Korvane_Metrics_KTrack_{0}_{1}", subKey, Settings.AppId);
}

}  // namespace Korvane::Metrics::KTrack
