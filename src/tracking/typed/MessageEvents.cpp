#include "tracking/typed/MessageEvents.h"

namespace Korvane::Metrics::KTrack {

void KTrackFriendListEvent::AddData(TrackEventBuilder& data) const {
    data.Datum("fromPlayerId", Sender.ToString())
        .Datum("targetPlayerIds", ListOf(Recipients))
        .Datum("overrideFamily", Action)
        .Datum("channel", "game_client")
        .DatumIfSet("overrideToGameId", ToAppId)
        .DatumIfSet("overrideKingdom", Group)
        .DatumIfSet("overridePhylum", Type);
}

void KTrackNotificationEvent::AddData(TrackEventBuilder& data) const {
    data.Datum("fromPlayerId", Sender.ToString()).Datum("channel", SourceChannel);
    AddOrigin(data);
    data.Datum("status", Status);
}

void KTrackScheduledNotificationEvent::AddOrigin(TrackEventBuilder& data) const {
    data.Datum("overrideFamily", TemplateId + ":" + TemplateName)
        .Datum("overrideClass", CampaignId + ":" + CampaignName)
        .Datum("overrideGenus", InstanceId)
        .Datum("overrideKingdom", "scheduled");
}

void KTrackLocalNotificationEvent::AddOrigin(TrackEventBuilder& data) const {
    data.Datum("overrideKingdom", "local");
}

}  // namespace Korvane::Metrics::KTrack
