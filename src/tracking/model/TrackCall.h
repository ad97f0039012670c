#pragma once

#include "core/json/JsonFragment.h"
#include "tracking/model/Forward.h"

namespace Korvane::Kdk::Services::Track {

/// A set of flags.
enum class TrackCallTag { None = 0, HeartbeatStat = 1, ProcessedThroughBatchedTrackService = 2 };

/// One call of the older tracking interface, which has an operation for each kind.
class TrackCallBase {
public:
    virtual ~TrackCallBase() = default;

    /// The call's members, without braces around them.
    virtual const std::string& SerializeData() const = 0;

    bool HasTag(TrackCallTag flag) const { return (static_cast<int>(Tag) & static_cast<int>(flag)) != 0; }
    void AddTag(TrackCallTag flag) { Tag = static_cast<TrackCallTag>(static_cast<int>(Tag) | static_cast<int>(flag)); }

    std::string TrackType;
    std::string BatchUuid;  ///< Empty until stamped.
    int BatchIndex = 0;
    TrackCallTag Tag = TrackCallTag::None;
};

/// A call whose members are already written. Without a type, or with anything but a run of members, it stays empty.
class JsonTrackCall final : public TrackCallBase {
public:
    JsonTrackCall(JsonFragment json, std::string_view type, TrackCallTag tag);
    /// Half a stamp is no stamp.
    JsonTrackCall(JsonFragment json, std::string_view type, std::string batchUuid, int batchIndex, TrackCallTag tag);

    const JsonFragment& Json() const { return _json; }
    const std::string& SerializeData() const override { return _json.ToString(); }
    const std::string& ToString() const { return SerializeData(); }

    /// The stamp and the tag make no difference.
    bool operator==(const JsonTrackCall& other) const { return TrackType == other.TrackType && _json == other._json; }
    std::size_t GetHashCode() const { return std::hash<JsonFragment>{}(_json); }

private:
    JsonFragment _json;
};

/// A fragment that holds the text as it stands, and to which more members can be added.
JsonFragment MembersFragment(std::string_view members);

}  // namespace Korvane::Kdk::Services::Track
