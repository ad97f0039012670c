#include "tracking/typed/PlayerEvents.h"

namespace Korvane::Metrics::KTrack {

void KTrackAdjustAttributionEvent::AddData(TrackEventBuilder& data) const {
    data.Datum("counter", "adjust_id").Datum("kingdom", AdjustId);
}

void KTrackComplianceEvent::AddData(TrackEventBuilder& data) const {
    data.Datum("counter", "TOS").Datum("kingdom", Action);
}

void KTrackPlayerDimensionEvent::AddData(TrackEventBuilder& data) const {
    const bool hasChannel = !SourceAppId.empty() && !SurfaceLocation.empty() && !SourceLocation.empty();
    const std::string channel = hasChannel ? SourceAppId + "_" + SurfaceLocation + "_" + SourceLocation : "";
    data.Datum("firstName", FirstName)
        .Datum("lastName", LastName)
        .Datum("age", Age)
        .Datum("birthDate", BirthDate.ToString("yyyy-MM-dd"))
        .Datum("gender", Gender)
        .DatumIfSet("city", City)
        .DatumIfSet("state", State)
        .DatumIfSet("country", Country)
        .DatumIfSet("zip", ZipCode)
        .Datum("locale", Locale)
        .DatumIfSet("email", Email)
        .DatumIfSet("phone", Phone)
        .DatumIfSet("channel", channel)
        .DatumIfSet("ip", IP)
        .DatumIfSet("timezone", Timezone);
}

}  // namespace Korvane::Metrics::KTrack
