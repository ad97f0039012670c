#pragma once

#include "tracking/typed/KTrackEvent.h"

namespace Korvane::Metrics::KTrack {

/// Something happened to an invitation or a friendship.
class KTrackFriendListEvent final : public KTrackEvent {
public:
    static constexpr const char* GroupInvite = "invite";
    static constexpr const char* GroupBond = "bond";
    static constexpr const char* ActionCreated = "created";
    static constexpr const char* ActionAccepted = "accepted";
    static constexpr const char* ActionViewed = "viewed";
    static constexpr const char* ActionDeleted = "deleted";

    KTrackFriendListEvent() : KTrackEvent("message.friend_list") {}

    Pid Sender;
    std::optional<std::vector<Pid>> Recipients;
    std::string ToAppId;
    NullableText Action;
    std::string Group;
    std::string Type;

private:
    void AddData(TrackEventBuilder& data) const override;
};

/// What the two kinds of notification have in common.
class KTrackNotificationEvent : public KTrackEvent {
public:
    static constexpr const char* ChannelPn = "pn";
    static constexpr const char* ChannelEmail = "email";
    static constexpr const char* ChannelA2u = "a2u";
    static constexpr const char* ChannelSms = "sms";
    static constexpr const char* ChannelFacebook = "facebook";
    static constexpr const char* ChannelTwitter = "twitter";
    static constexpr const char* ChannelFeed = "feed";
    static constexpr const char* StatusSent = "sent";
    static constexpr const char* StatusFailed = "failed";
    static constexpr const char* StatusReceived = "received";
    static constexpr const char* StatusOpened = "opened";
    static constexpr const char* StatusClicked = "clicked";

    Pid Sender;
    NullableText SourceChannel;
    NullableText Status;

protected:
    KTrackNotificationEvent() : KTrackEvent("message.messaging_notification") {}

    virtual void AddOrigin(TrackEventBuilder& data) const = 0;

private:
    void AddData(TrackEventBuilder& data) const final;
};

/// A notification that a campaign has sent.
class KTrackScheduledNotificationEvent final : public KTrackNotificationEvent {
public:
    std::string TemplateId;
    std::string TemplateName;
    std::string CampaignId;
    std::string CampaignName;
    NullableText InstanceId;

private:
    void AddOrigin(TrackEventBuilder& data) const override;
};

/// A notification that the device itself has raised.
class KTrackLocalNotificationEvent final : public KTrackNotificationEvent {
private:
    void AddOrigin(TrackEventBuilder& data) const override;
};

}  // namespace Korvane::Metrics::KTrack
