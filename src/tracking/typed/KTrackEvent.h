#pragma once

#include <string>

#include "base/Value.h"
#include "runtime/services/Identifiers.h"
#include "tracking/model/TrackEventBuilder.h"

namespace Korvane::Metrics::KTrack {

using Kdk::Services::Common::Pid;
using Kdk::Services::Track::NullableText;
using Kdk::Services::Track::TrackEventBuilder;

/// A record with named properties, which knows the keys that they have on the wire.
class KTrackEvent {
public:
    virtual ~KTrackEvent() = default;

    Kdk::Services::Track::TrackEventPtr ToTrackEvent() const;

    /// In seconds since 1970; without it, the moment at which the event is converted.
    std::optional<std::int64_t> ClientDeviceTs;

protected:
    explicit KTrackEvent(const char* eventName) : _eventName(eventName) {}

    virtual void AddData(TrackEventBuilder& data) const = 0;

    /// The ids as texts, or null.
    static Base::Value ListOf(const std::optional<std::vector<Pid>>& players);

private:
    const char* _eventName;
};

}  // namespace Korvane::Metrics::KTrack
