#pragma once

#include "tracking/typed/KTrackEvent.h"

namespace Korvane::Metrics::KTrack {

/// Something that a player did in or to a guild.
class KTrackGuildEvent : public KTrackEvent {
public:
    static constexpr const char* RoleLeader = "LEADER";
    static constexpr const char* RoleMember = "MEMBER";
    static constexpr const char* RoleSystem = "SYSTEM";
    static constexpr const char* EnvironmentDev = "dev";
    static constexpr const char* EnvironmentStaging = "staging";
    static constexpr const char* EnvironmentProduction = "production";

    std::int64_t Id = 0;
    std::string Role;
    std::int64_t Rank = 0;
    NullableText Environment;

protected:
    KTrackGuildEvent(const char* eventName, const char* fixedAction)
        : KTrackEvent(eventName), _fixedAction(fixedAction) {}

    virtual Base::Value Kingdom() const { return _fixedAction; }
    virtual std::string ActingRole() const { return Role; }
    virtual void AddExtras(TrackEventBuilder&) const {}

private:
    void AddData(TrackEventBuilder& data) const final;

    const char* _fixedAction;
};

/// A guild event that stands for one of several actions.
class KTrackGuildActionEvent : public KTrackGuildEvent {
public:
    NullableText Action;

protected:
    explicit KTrackGuildActionEvent(const char* eventName) : KTrackGuildEvent(eventName, "") {}

private:
    Base::Value Kingdom() const final { return Action; }
};

}  // namespace Korvane::Metrics::KTrack
