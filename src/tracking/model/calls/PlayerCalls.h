#pragma once

#include "tracking/model/calls/CallFields.h"

// The arguments of the calls about who the player is and knows.

namespace Korvane::Kdk::Services::Track {

/// The language that the player uses.
struct LanguageArgs {
    static constexpr const TrackApi& Api = TrackApi::LogLanguage;

    std::string Language;
    std::optional<int> Value1;
    std::optional<int> Value2;
    Track::Taxonomy Taxonomy;
    std::optional<bool> IsChanged;
    std::optional<Base::DateTime> ClientDeviceTs;
};

/// How many friends of some kind the player has.
struct NumFriendsArgs {
    static constexpr const TrackApi& Api = TrackApi::LogNumFriends;

    NumFriendsMetric Metric{};
    int NumFriends = 0;
    std::string ExperimentName;
    std::optional<Base::DateTime> ClientDeviceTs;
};

/// Friends added or removed; either list names them, or both in step.
struct AppFriendArgs {
    static constexpr const TrackApi& Api = TrackApi::LogAppFriend;

    AppFriendAction Action{};
    Track::Taxonomy Taxonomy;
    KidList FriendKidList;
    std::optional<int> FriendGameId;
    std::optional<Base::DateTime> ClientDeviceTs;
    PidList FriendPlayerIds;
};

/// What is known of the player as a person.
struct DemographicArgs {
    static constexpr const TrackApi& Api = TrackApi::LogDemographic;

    int Age = 0;
    NullableText FirstName;
    NullableText LastName;
    NullableText UserName;
    Track::Gender Gender = Track::Gender::Unknown;
    NullableText Email;
    NullableText Locale;
    NullableText Timezone;
    std::optional<int> AgeMax;
    std::optional<int> AgeMin;
    std::optional<Base::DateTime> Birthdate;
    std::string City;
    std::string State;
    std::string Country;
    std::string Zip;
    std::string Ip;
    std::string IpCountry;
    std::string Phone;
    std::string PictureUrl;
    std::optional<bool> EmailStatus;
    std::string Education;
    std::optional<Base::DateTime> ClientDeviceTs;
};

/// A login. Sent on its own it needs a flow and a session id, though they may be empty.
struct AuthArgs {
    static constexpr const TrackApi& Api = TrackApi::LogAuth;

    NullableText AuthFlow;
    std::optional<Base::DateTime> AuthTime;
    std::string Ip;
    std::optional<bool> SsoStatus;
    std::optional<Common::Snuid> ConnectedSnUid;
    std::optional<Common::Snid> ConnectedSnid;
    std::optional<Common::Kid> ConnectedKid;
    NullableText SessionId;
    std::optional<Base::DateTime> ClientDeviceTs;
};

/// Ties a value to the player.
struct AssociateArgs {
    static constexpr const TrackApi& Api = TrackApi::LogAssociate;

    std::string Attribute;
    NullableText Value1;
    Track::Taxonomy Taxonomy;
    std::optional<std::int64_t> Value2;
    std::optional<std::int64_t> Value3;
    std::string Value4;
    std::optional<Base::DateTime> ClientDeviceTs;
    std::optional<Common::Snid> OverrideSnid;
    std::optional<Common::Kid> Kid;
};

/// Ties a value to the player, and has the service encipher the named fields.
struct EncryptAssociateArgs {
    static constexpr const TrackApi& Api = TrackApi::LogEncryptAssociate;

    std::vector<std::string> EncryptFields;
    std::string Key;
    std::string Value;
    Track::Taxonomy Taxonomy;
    std::optional<std::int64_t> Value3;
    std::string Value4;
    std::optional<Base::DateTime> ClientDeviceTs;
    std::optional<Common::Snid> OverrideSnid;
    std::optional<Common::Kid> Kid;
};

/// The player has moved here from another account.
struct SocialNetworkTransitionArgs {
    static constexpr const TrackApi& Api = TrackApi::LogSocialNetworkTransition;

    Common::Snid PriorSnid{};
    Common::Kid PriorKid;
    std::optional<Base::DateTime> ClientDeviceTs;
};

/// Something done to other players; either list names them, or both in step.
struct SocialArgs {
    static constexpr const TrackApi& Api = TrackApi::LogSocial;

    std::string Action;
    KidList TargetKidList;
    Track::Taxonomy Taxonomy;
    std::string ActionObject;
    std::optional<int> Amount;
    std::string Attribute1;
    std::optional<bool> SampleByUser;
    std::optional<double> SampleRate;
    std::optional<Core::Platform::ClientId> TargetClientId;
    std::optional<int> TargetGameId;
    std::optional<Common::Snid> TargetSnid;
    std::optional<Base::DateTime> ClientDeviceTs;
    PidList TargetPlayerIds;
};

/// The browser that the player uses.
struct UserAgentArgs {
    static constexpr const TrackApi& Api = TrackApi::LogUserAgent;

    std::string UserAgent;
    std::string Browser;
    std::string Version;
    std::string Os;
    std::string Locale;
    std::optional<Base::DateTime> ClientDeviceTs;
};

}  // namespace Korvane::Kdk::Services::Track
