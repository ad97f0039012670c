#include "tracking/model/TrackEvent.h"

#include <utility>

#include "core/results/MultiPreconditions.h"

namespace Korvane::Kdk::Services::Track {

void TrackEventBase::BatchUuidAndIndex(std::string bUuid, int index) {
    BatchUuid = std::move(bUuid);
    BatchIndex = index;
}

TrackEvent::TrackEvent(std::string eventName, std::string eventVersion, std::string_view serializedData,
                       bool highPriority) {
    Core::ErrorHandling::MultiPreconditions checks;
    checks.NotNullOrEmpty(eventName, "eventName");
    checks.NotNullOrEmpty(eventVersion, "eventVersion");
    checks.True(serializedData.starts_with('{') && serializedData.ends_with('}'), "serializedData is valid");
    if (!checks) return;

    EventName = std::move(eventName);
    EventVersion = std::move(eventVersion);
    HighPriority = highPriority;
    _data = serializedData.substr(1, serializedData.size() - 2);
}

TrackEvent::TrackEvent(TrackCallPtr trackCall) {
    if (!Core::ErrorHandling::Preconditions::NotNull(trackCall, "trackCall")) return;
    EventName = trackCall->TrackType;
    BatchUuidAndIndex(trackCall->BatchUuid, trackCall->BatchIndex);
    TrackCall = std::move(trackCall);
}

TrackEvent::TrackEvent(const TrackEventBase& original, JsonFragment data) : TrackEventBase(original) {
    if (TrackCall) {
        TrackCall = std::make_shared<JsonTrackCall>(std::move(data), TrackCall->TrackType, TrackCall->Tag);
    } else {
        _data = data.ToString();
    }
}

const std::string& TrackEvent::SerializeData() const {
    return TrackCall ? TrackCall->SerializeData() : _data;
}

bool TrackEvent::operator==(const TrackEvent& other) const {
    return EventName == other.EventName && EventVersion == other.EventVersion &&
           SerializeData() == other.SerializeData();
}

std::uint32_t TrackEvent::GetHashCode() const {
    std::uint32_t hash = 0;
    for (const std::string* text : {&SerializeData(), &EventName, &EventVersion}) {
        hash = (hash * 397) ^ static_cast<std::uint32_t>(std::hash<std::string>{}(*text));
    }
    return hash;
}

}  // namespace Korvane::Kdk::Services::Track
