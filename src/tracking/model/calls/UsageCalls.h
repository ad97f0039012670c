#pragma once

#include "tracking/model/calls/CallFields.h"

// The arguments of the calls about how the game is used.

namespace Korvane::Kdk::Services::Track {

/// Something happened, `Value` times or by that much.
struct CountArgs {
    static constexpr const TrackApi& Api = TrackApi::LogCount;

    std::string Counter;
    std::optional<std::int64_t> Value;
    Track::Taxonomy Taxonomy;
    std::string Attribute;
    std::optional<bool> SampleByUser;
    std::optional<double> SampleRate;
    std::optional<Base::DateTime> OverrideFromTime;
    std::string OverrideAppId;
};

/// A count made of up to eight texts and eight numbers.
struct CountDetailArgs {
    static constexpr const TrackApi& Api = TrackApi::LogCountDetail;

    std::vector<NullableText> StringValues;
    std::vector<int> NumberValues;
    std::optional<bool> SampleByUser;
    std::optional<double> SampleRate;
    std::optional<Base::DateTime> ClientDeviceTs;
};

/// A measurement of performance.
struct PerfArgs {
    static constexpr const TrackApi& Api = TrackApi::LogPerf;

    PerfMetric Metric{};
    std::optional<int> Value;
    Track::Taxonomy Taxonomy;
    std::optional<bool> SampleByUser;
    std::optional<double> SampleRate;
    std::optional<Base::DateTime> ClientDeviceTs;
};

/// A stretch of play.
struct SessionArgs {
    static constexpr const TrackApi& Api = TrackApi::LogSession;

    Base::DateTime StartTs;
    Base::DateTime EndTs;
    std::optional<Base::DateTime> ActiveTime;
    Track::Taxonomy Taxonomy;
    std::string Attribute1;
    std::optional<Base::DateTime> ClientDeviceTs;
};

/// A visit to the game, and what led to it.
struct VisitArgs {
    static constexpr const TrackApi& Api = TrackApi::LogVisit;

    std::optional<bool> IsActive;
    Track::Taxonomy Taxonomy;
    std::string Channel;
    std::optional<Common::Kid> FromKid;
    std::optional<Common::Snid> FromSnid;
    std::optional<Base::DateTime> FromTs;
    std::optional<int> ExternalSendId;
    std::optional<Base::DateTime> ClientDeviceTs;
    std::optional<Common::Pid> FromPlayerId;
};

/// The first run on a device.
struct InstallArgs {
    static constexpr const TrackApi& Api = TrackApi::LogInstall;

    NullableText Channel;
    std::string SendKey;
    Track::Taxonomy Taxonomy;
    std::optional<int> ExternalSendId;
    std::optional<Base::DateTime> OverrideFromTime;
    std::optional<Common::Pid> FromPlayerId;
};

/// A step on the way to an install.
struct PreInstallArgs {
    static constexpr const TrackApi& Api = TrackApi::LogPreInstall;

    Track::Taxonomy Taxonomy;
    std::optional<Base::DateTime> ClientDeviceTs;
    std::optional<Common::Pid> FromPlayerId;
};

/// The game has been removed.
struct UninstallArgs {
    static constexpr const TrackApi& Api = TrackApi::LogUninstall;

    std::optional<Base::DateTime> ClientDeviceTs;
};

/// The player has reached a goal.
struct MilestoneArgs {
    static constexpr const TrackApi& Api = TrackApi::LogMilestone;

    std::string Milestone;
    NullableText Value;
    std::optional<Base::DateTime> ClientDeviceTs;
};

/// The player has reached a level.
struct LevelArgs {
    static constexpr const TrackApi& Api = TrackApi::LogLevel;

    int Level = 0;
    std::optional<Base::DateTime> ClientDeviceTs;
};

}  // namespace Korvane::Kdk::Services::Track
