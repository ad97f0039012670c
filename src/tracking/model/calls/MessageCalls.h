#pragma once

#include "tracking/model/calls/CallFields.h"

// The arguments of the calls about messages and what they lead to.

namespace Korvane::Kdk::Services::Track {

/// Asks for a key for a message that is about to be sent.
struct BuildSendKeyArgs {
    NullableText Channel;
    Track::Taxonomy Taxonomy;
    std::optional<int> ExternalSendId;
    std::optional<Core::Platform::ClientId> FromClientId;
    std::optional<Core::Platform::ClientId> ToClientId;
    std::optional<int> ToGameId;
    std::optional<Common::Snid> ToSnid;
    std::optional<Common::Kid> ToKid;
    std::optional<Common::Pid> FromPlayerId;
    std::optional<Common::Pid> TargetPlayerId;
    std::optional<Common::Pid> SendPlayerId;
};

/// Asks for a key like an old one, with some of its properties replaced.
struct RebuildSendKeyArgs {
    std::string SendKeyOld;
    std::string OverrideChannel;
    Track::Taxonomy OverrideTaxonomy;
    std::optional<int> OverrideExternalSendId;
    std::string OverrideKey1;
    std::string OverrideKey2;
    std::string OverrideKey3;
    std::string OverrideKey4;
    std::string OverrideKey5;
    std::optional<bool> SetNewSendTime;
    std::optional<Core::Platform::ClientId> OverrideFromClientId;
    std::optional<Core::Platform::ClientId> OverrideToClientId;
    std::optional<int> OverrideToGameId;
    std::optional<Common::Snid> OverrideToSnid;
    std::optional<Common::Kid> OverrideToKid;
    std::optional<Common::Pid> OverrideFromPlayerId;
    std::optional<Common::Pid> OverrideTargetPlayerId;
    std::optional<Common::Pid> OverrideSendPlayerId;
};

/// A visit that a message led to.
struct VisitSendKeyArgs {
    static constexpr const TrackApi& Api = TrackApi::LogVisitSendKey;

    std::string SendKey;
    std::optional<bool> IsActive;
    std::string OverrideAppId;
    std::optional<Base::DateTime> ClientDeviceTs;
};

/// An install that a message led to.
struct InstallSendKeyArgs {
    static constexpr const TrackApi& Api = TrackApi::LogInstallSendKey;

    std::string SendKey;
    std::optional<int> ExternalSendId;
    std::optional<Base::DateTime> ClientDeviceTs;
};

/// A step toward an install that a message led to.
struct PreinstallSendkeyArgs {
    static constexpr const TrackApi& Api = TrackApi::LogPreinstallSendkey;

    std::string SendKey;
    std::optional<int> ExternalSendId;
    std::optional<Base::DateTime> ClientDeviceTs;
};

/// A message that has a key was sent.
struct MessageSendKeyArgs {
    static constexpr const TrackApi& Api = TrackApi::LogMessageSendKey;

    std::string SendKey;
    NullableText Status;
    KidList ToKidList;
    std::optional<Base::DateTime> ClientDeviceTs;
    PidList ToPidList;
};

/// A message was sent; by the session's player, unless another is named.
struct MessageArgs {
    static constexpr const TrackApi& Api = TrackApi::LogMessage;

    KidList ToKidList;
    NullableText Channel;
    std::string SendKey;
    std::string OverrideKey1;
    std::string OverrideKey2;
    std::string OverrideKey3;
    std::string OverrideKey4;
    std::string OverrideKey5;
    std::optional<Base::DateTime> OverrideFromTime;
    std::optional<int> OverrideExternalSendId;
    Track::Taxonomy OverrideTaxonomy;
    std::optional<Core::Platform::ClientId> OverrideToClientId;
    std::optional<int> OverrideToGameId;
    std::optional<Common::Snid> OverrideToSnid;
    std::string Status;
    std::optional<Common::Pid> FromPlayerId;
    PidList TargetPlayerIds;
};

/// A message that has a key was clicked.
struct MessageClickSendKeyArgs {
    static constexpr const TrackApi& Api = TrackApi::LogMessageClickSendKey;

    std::string SendKey;
    std::string ClickType1;
    std::string ClickType2;
    std::string ClickType3;
    std::optional<Common::Snid> SendPrimarySnid;
    std::optional<Common::Kid> SendPrimaryKid;
    std::optional<Base::DateTime> ClientDeviceTs;
};

/// A message was clicked; by the session's player, unless another is named.
struct MessageClickArgs {
    static constexpr const TrackApi& Api = TrackApi::LogMessageClick;

    std::string SendKey;
    std::string OverrideChannel;
    std::string OverrideKey1;
    std::string OverrideKey2;
    std::string OverrideKey3;
    std::string OverrideKey4;
    std::string OverrideKey5;
    std::string ClickType1;
    std::string ClickType2;
    std::string ClickType3;
    Track::Taxonomy OverrideTaxonomy;
    std::optional<int> OverrideExternalSendId;
    std::optional<Common::Snid> OverrideFromSnid;
    std::optional<Common::Kid> OverrideFromKid;
    std::optional<Common::Snid> SendPrimarySnid;
    std::optional<Common::Kid> SendPrimaryKid;
    std::optional<Base::DateTime> ClientDeviceTs;
    std::optional<Common::Pid> TargetPlayerId;
    std::optional<Common::Pid> SendPlayerId;
};

}  // namespace Korvane::Kdk::Services::Track
