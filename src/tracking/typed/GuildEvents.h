/*
 * Declares the guild events, which differ mainly in their name, their action and a few extra
 * columns. An event whose action never varies passes it to `KTrackGuildEvent` beside the name; one
 * with several possible actions derives from `KTrackGuildActionEvent`, passes only the name and
 * lists the actions as constants. `AddExtras` adds what is special to an event. There `family`
 * holds the target player, `class` the roll-up status, and `genus` a member count, an invite
 * status or a role with its rank.
 */
#pragma once

#include "base/Format.h"
#include "tracking/typed/KTrackGuildEvent.h"

namespace Korvane::Metrics::KTrack {

/// A guild was founded.
class KTrackGuildCreateEvent final : public KTrackGuildEvent {
public:
    // Values for `InviteStatus`. The text is sent as it stands, so "close" must not be tidied into
    // "closed".
    static constexpr const char* InviteStatusOpen = "open";
    static constexpr const char* InviteStatusClose = "close";
    static constexpr const char* InviteStatusSecret = "secret";

    KTrackGuildCreateEvent() : KTrackGuildEvent("count.guilds_guild_create", "create_guild") {}

    NullableText InviteStatus;

private:
    // `genus` is the invite status here, but a member count or a role in other guild events.
    void AddExtras(TrackEventBuilder& data) const override { data.Datum("genus", InviteStatus); }
};

/// A guild was dissolved.
class KTrackGuildDeleteEvent final : public KTrackGuildEvent {
public:
    // The name and the fixed action say everything, so there are no extras.
    KTrackGuildDeleteEvent() : KTrackGuildEvent("count.guilds_guild_delete", "delete_guild") {}
};

/// A guild's own data has changed.
class KTrackGuildUpdateEvent final : public KTrackGuildActionEvent {
public:
    // The two actions tell a change of attributes from a change of meta data. The constructor sets
    // neither, so the caller has to choose.
    static constexpr const char* ActionUpdateAttribute = "update_guild_attribute";
    static constexpr const char* ActionUpdateMeta = "update_guild_meta";

    KTrackGuildUpdateEvent() : KTrackGuildActionEvent("count.guilds_guild_update") {}
};

/// A guild's funds have changed.
class KTrackGuildUpdateCurrencyEvent final : public KTrackGuildEvent {
public:
    // Values for `RollUpStatus`. The member currency event repeats both texts, and the two pairs
    // should stay equal, since both are sent in `class`.
    static constexpr const char* RollUpStatusRollUp = "roll-up";
    static constexpr const char* RollUpStatusNonRollUp = "nonRoll-up";

    KTrackGuildUpdateCurrencyEvent()
        : KTrackGuildEvent("count.guilds_guild_update_currency", "update_guild_currency") {}

    NullableText RollUpStatus;

private:
    void AddExtras(TrackEventBuilder& data) const override { data.Datum("class", RollUpStatus); }
};

/// A player was invited, or the invitation withdrawn.
class KTrackGuildInvitePlayerEvent final : public KTrackGuildActionEvent {
public:
    // Inviting and withdrawing share one event name, so only the action tells them apart.
    static constexpr const char* ActionInvite = "invite_player";
    static constexpr const char* ActionCancelInvite = "cancel_invite_player";

    KTrackGuildInvitePlayerEvent() : KTrackGuildActionEvent("count.guilds_guild_invite_player") {}

    // The player who is invited, not the one who acts.
    Pid TargetPlayer;

private:
    void AddExtras(TrackEventBuilder& data) const override { data.Datum("family", TargetPlayer.ToString()); }
};

/// A request to join was accepted.
class KTrackGuildRequestAcceptEvent final : public KTrackGuildEvent {
public:
    KTrackGuildRequestAcceptEvent() : KTrackGuildEvent("count.guilds_guild_request_accept", "accept_request") {}

    Pid TargetPlayer;
    // Passed on even when it is left at 0, so the caller must fill it in.
    std::int64_t MemberCount = 0;

private:
    // Uses the same columns as the add and kick event, so member counts can be read alike from
    // both.
    void AddExtras(TrackEventBuilder& data) const override {
        data.Datum("family", TargetPlayer.ToString()).Datum("genus", MemberCount);
    }
};

/// A request to join was declined.
class KTrackGuildRequestDeclineEvent final : public KTrackGuildEvent {
public:
    KTrackGuildRequestDeclineEvent() : KTrackGuildEvent("count.guilds_guild_request_decline", "decline_request") {}

    Pid TargetPlayer;

private:
    // Unlike an accepted request, a declined one carries no member count.
    void AddExtras(TrackEventBuilder& data) const override { data.Datum("family", TargetPlayer.ToString()); }
};

/// A member was added or thrown out.
class KTrackGuildMemberAddKickEvent final : public KTrackGuildActionEvent {
public:
    // The action gives the direction of the change; `MemberCount` is a total and does not show it.
    static constexpr const char* ActionAddMember = "add_member";
    static constexpr const char* ActionKickOut = "kick_out";

    KTrackGuildMemberAddKickEvent() : KTrackGuildActionEvent("count.guilds_member_add_kick") {}

    Pid TargetPlayer;
    std::int64_t MemberCount = 0;

private:
    // The id goes out as text, the count as a number.
    void AddExtras(TrackEventBuilder& data) const override {
        data.Datum("family", TargetPlayer.ToString()).Datum("genus", MemberCount);
    }
};

/// A guild has banned a player, or lifted the ban.
class KTrackGuildMemberBanEvent final : public KTrackGuildActionEvent {
public:
    // For bans by a guild. A ban by the game has its own event, with other action texts.
    static constexpr const char* ActionBanPlayer = "ban_player";
    static constexpr const char* ActionUnbanPlayer = "unban_player";

    KTrackGuildMemberBanEvent() : KTrackGuildActionEvent("count.guilds_member_ban") {}

    Pid TargetPlayer;

private:
    void AddExtras(TrackEventBuilder& data) const override { data.Datum("family", TargetPlayer.ToString()); }
};

/// The player has left a guild.
class KTrackGuildMemberLeaveEvent final : public KTrackGuildEvent {
public:
    KTrackGuildMemberLeaveEvent() : KTrackGuildEvent("count.guilds_member_leave", "leave_guild") {}

    std::int64_t MemberCount = 0;

private:
    // No target player is added, because the one who leaves is the one who acts.
    void AddExtras(TrackEventBuilder& data) const override { data.Datum("genus", MemberCount); }
};

/// A member has gained or lost a role.
class KTrackGuildMemberRoleEvent final : public KTrackGuildActionEvent {
public:
    // One event stands for one role gained or lost; a change from one role to another needs both
    // actions.
    static constexpr const char* ActionAddRole = "add_role";
    static constexpr const char* ActionRemoveRole = "remove_role";

    KTrackGuildMemberRoleEvent() : KTrackGuildActionEvent("count.guilds_member_role") {}

    Pid TargetPlayer;
    std::string TargetPlayerRole;
    // Optional, so that a role without a rank differs from rank 0.
    std::optional<std::int64_t> TargetPlayerRank;

private:
    void AddExtras(TrackEventBuilder& data) const override {
        // Role and rank share one column: "officer" with rank 3 gives "officer:3". The colon is
        // there even without a rank, and a role that itself holds a colon makes the text ambiguous
        // to split.
        data.Datum("family", TargetPlayer.ToString())
            .Datum("genus", Base::Format("{0}:{1}", TargetPlayerRole, TargetPlayerRank));
    }
};

/// The player has accepted an invitation.
class KTrackGuildPlayerInviteAcceptEvent final : public KTrackGuildEvent {
public:
    // The player who acts is the one invited, so no target player is added.
    KTrackGuildPlayerInviteAcceptEvent() : KTrackGuildEvent("count.guilds_player_invite_accept", "accept_invite") {}
};

/// The player has declined an invitation.
class KTrackGuildPlayerInviteDeclineEvent final : public KTrackGuildEvent {
public:
    KTrackGuildPlayerInviteDeclineEvent() : KTrackGuildEvent("count.guilds_player_invite_decline", "decline_invite") {}
};

/// The player has joined an open guild.
class KTrackGuildPlayerInviteJoinEvent final : public KTrackGuildEvent {
public:
    // The action is just "join", without the word "guild" that the create, delete and leave
    // actions have.
    KTrackGuildPlayerInviteJoinEvent() : KTrackGuildEvent("count.guilds_player_invite_join", "join") {}
};

/// The player has asked to join, or withdrawn the request.
class KTrackGuildPlayerInviteRequestEvent final : public KTrackGuildActionEvent {
public:
    // Both actions share the event name. The guild's answer to a request is reported by the accept
    // and decline events.
    static constexpr const char* ActionJoinRequest = "request_to_join";
    static constexpr const char* ActionCancelJoinRequest = "cancel_request_to_join";

    KTrackGuildPlayerInviteRequestEvent() : KTrackGuildActionEvent("count.guilds_player_invite_request") {}
};

/// The game itself has banned the player, or lifted the ban.
class KTrackGuildPlayerSystemBanEvent final : public KTrackGuildActionEvent {
public:
    // Written with capitals, unlike the other guild actions. Whoever compares action texts must
    // keep the case.
    static constexpr const char* ActionSystemBan = "System_Ban";
    static constexpr const char* ActionSystemUnban = "System_Unban";

    KTrackGuildPlayerSystemBanEvent() : KTrackGuildActionEvent("count.guilds_player_system_ban") {}

private:
    // Replaces the acting role with the system's, since no guild member carries out this ban.
    std::string ActingRole() const override { return RoleSystem; }
};

/// A member's own data has changed.
class KTrackGuildPlayerUpdateEvent final : public KTrackGuildActionEvent {
public:
    // The names in the last two texts mix cases, as in "playerGuild", and are sent exactly so.
    static constexpr const char* ActionUpdatePlayerMeta = "update_player_meta";
    static constexpr const char* ActionUpdatePlayerAttributes = "update_player_attributes";
    static constexpr const char* ActionUpdatePlayerGuildAttribute = "update_playerGuild_attribute";
    static constexpr const char* ActionUpdatePlayerGuildMeta = "update_playerGuild_meta";

    KTrackGuildPlayerUpdateEvent() : KTrackGuildActionEvent("count.guilds_player_update") {}
};

/// A member's funds have changed.
class KTrackGuildPlayerUpdateCurrencyEvent final : public KTrackGuildActionEvent {
public:
    // The action tells which of the two funds has changed, while `RollUpStatus` is set separately.
    static constexpr const char* ActionUpdatePlayerCurrency = "update_player_currency";
    static constexpr const char* ActionUpdatePlayerGuildCurrency = "update_playerGuild_currency";
    static constexpr const char* RollUpStatusRollUp = "roll-up";
    static constexpr const char* RollUpStatusNonRollUp = "nonRoll-up";

    KTrackGuildPlayerUpdateCurrencyEvent() : KTrackGuildActionEvent("count.guilds_player_update_currency") {}

    NullableText RollUpStatus;

private:
    // The same column as for a guild's own funds, so both currency events can be filtered by it in
    // one way.
    void AddExtras(TrackEventBuilder& data) const override { data.Datum("class", RollUpStatus); }
};

}  // namespace Korvane::Metrics::KTrack
