#pragma once

#include "base/DateTime.h"
#include "tracking/typed/KTrackEvent.h"

namespace Korvane::Metrics::KTrack {

/// Ties the player to the attribution service's id.
class KTrackAdjustAttributionEvent final : public KTrackEvent {
public:
    KTrackAdjustAttributionEvent() : KTrackEvent("count.adjust_attribution") {}

    NullableText AdjustId;

private:
    void AddData(TrackEventBuilder& data) const override;
};

/// What the player did about the terms of service.
class KTrackComplianceEvent final : public KTrackEvent {
public:
    KTrackComplianceEvent() : KTrackEvent("count.compliance") {}

    NullableText Action;

private:
    void AddData(TrackEventBuilder& data) const override;
};

/// What is known of the player as a person.
class KTrackPlayerDimensionEvent final : public KTrackEvent {
public:
    static constexpr const char* GenderMale = "male";
    static constexpr const char* GenderFemale = "female";
    static constexpr const char* GenderOther = "other";
    static constexpr const char* SourceLocationInternal = "internal";
    static constexpr const char* SourceLocationExternal = "external";

    KTrackPlayerDimensionEvent() : KTrackEvent("demographic.player_dimension") {}

    std::string FirstName;
    std::string LastName;
    std::int64_t Age = 0;
    Base::DateTime BirthDate;
    std::string Gender;
    std::string City;
    std::string State;
    std::string Country;
    std::string ZipCode;
    std::string Locale;
    std::string Email;
    std::string Phone;
    std::string SourceAppId;
    std::string SurfaceLocation;
    std::string SourceLocation;
    std::string IP;
    std::string Timezone;

private:
    void AddData(TrackEventBuilder& data) const override;
};

}  // namespace Korvane::Metrics::KTrack
