#include "tracking/typed/KTrackGuildEvent.h"

namespace Korvane::Metrics::KTrack {

void KTrackGuildEvent::AddData(TrackEventBuilder& data) const {
    data.Datum("counter", "game_client")
        .Datum("value", Id)
        .Datum("kingdom", Kingdom())
        .Datum("phylum", ActingRole() + ":" + std::to_string(Rank))
        .Datum("attribute", Environment);
    AddExtras(data);
}

}  // namespace Korvane::Metrics::KTrack
