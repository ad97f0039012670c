#pragma once

#include "tracking/model/TrackCall.h"

namespace Korvane::Kdk::Services::Track {

/// The unit that is queued, stored and sent: a typed event, or a legacy call wrapped as one.
class TrackEventBase {
public:
    virtual ~TrackEventBase() = default;

    /// The members of the event's data, without braces around them.
    virtual const std::string& SerializeData() const = 0;

    /// The stamp names a record for good, so that the service can tell when it arrives twice.
    bool IsStamped() const { return !BatchUuid.empty() && BatchIndex >= 0; }
    void BatchUuidAndIndex(std::string bUuid, int index);

    std::string EventName;
    std::string EventVersion;  ///< Empty for a wrapped call.
    bool HighPriority = false;
    std::string BatchUuid;
    int BatchIndex = -1;
    TrackCallPtr TrackCall;  ///< Null for a typed event.
};

/// An event with JSON data. When a check of its constructor fails it has no name, and no service takes it.
class TrackEvent final : public TrackEventBase {
public:
    /// `serializedData` is a whole object, braces included.
    TrackEvent(std::string eventName, std::string eventVersion, std::string_view serializedData, bool highPriority);

    /// Takes the call's type as its name, and shares its data.
    explicit TrackEvent(TrackCallPtr trackCall);

    /// A copy with other data, which shares nothing with the original.
    TrackEvent(const TrackEventBase& original, JsonFragment data);

    const std::string& SerializeData() const override;
    const std::string& ToString() const { return SerializeData(); }

    /// The stamp and the priority make no difference.
    bool operator==(const TrackEvent& other) const;
    std::uint32_t GetHashCode() const;

private:
    std::string _data;  // A wrapped call holds its own.
};

}  // namespace Korvane::Kdk::Services::Track
