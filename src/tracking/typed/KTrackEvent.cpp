#include "tracking/typed/KTrackEvent.h"

namespace Korvane::Metrics::KTrack {

Kdk::Services::Track::TrackEventPtr KTrackEvent::ToTrackEvent() const {
    TrackEventBuilder builder(_eventName, "1.0.0");
    AddData(builder);
    return builder.ClientDeviceTs(ClientDeviceTs).Build();
}

Base::Value KTrackEvent::ListOf(const std::optional<std::vector<Pid>>& players) {
    if (!players) return nullptr;
    Base::List ids;
    for (const Pid& player : *players) ids.emplace_back(player.ToString());
    return ids;
}

}  // namespace Korvane::Metrics::KTrack
