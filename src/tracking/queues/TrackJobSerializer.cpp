/*
 * Writes an event as a JSON object, a comma, the track type, a bar and a version, and reads it
 * back. An event that wraps a track call is written as version 1, and a typed event with its name,
 * version and members as version 2. When reading, the text after the last comma decides the form,
 * and the event is then rebuilt through the call factory or directly. Refused input ends as null
 * in `Read` and as none in `Deserialize`.
 */
#include "tracking/queues/TrackJobSerializer.h"

#include "base/Text.h"
#include "core/collections/CollectionsUtil.h"
#include "core/json/Json.h"
#include "tracking/model/TrackCallFactoryBase.h"
#include "tracking/model/TrackEvent.h"

namespace Korvane::Kdk::Services::Track {

namespace {

namespace Preconditions = Core::ErrorHandling::Preconditions;
using namespace Core::Util::CollectionsUtil;

// These versions and the keys below are part of lines already stored. Changing one makes lines of
// earlier runs unreadable or loses their values.
constexpr std::string_view Version1 = "v1";
constexpr std::string_view Version2 = "v2";
constexpr std::string_view KeyTrackCall = "trackCall";
constexpr std::string_view KeyTrackEvent = "trackEvent";
constexpr std::string_view KeyEventName = "eventName";
constexpr std::string_view KeyEventVersion = "eventVersion";
constexpr std::string_view KeyIsHighPriorityEvent = "isHPEvent";
constexpr std::string_view KeyBatchUuid = "bUuid";
constexpr std::string_view KeyBatchIndex = "bIndex";
constexpr std::string_view KeyTag = "tag";
constexpr char AdditionalAttributesDelimiter = '|';

// The call's own data is a string inside the JSON object; the factory parses it together with the
// type that stood outside the object. A missing batch index becomes -1.
TrackEventPtr ReadVersion1(const Base::Dictionary& members, std::string_view trackType,
                           const TrackCallFactoryBase& factory) {
    return std::make_shared<TrackEvent>(
        factory.FromString(GetString(members, KeyTrackCall), trackType, GetString(members, KeyBatchUuid),
                           GetInt(members, KeyBatchIndex, -1), static_cast<TrackCallTag>(GetInt(members, KeyTag))));
}

TrackEventPtr ReadVersion2(const Base::Dictionary& members) {
    // The members are stored without their enclosing braces, which are put back here: `"a":1`
    // becomes `{"a":1}`.
    const auto event = std::make_shared<TrackEvent>(
        GetString(members, KeyEventName), GetString(members, KeyEventVersion),
        "{" + GetString(members, KeyTrackEvent) + "}", GetBool(members, KeyIsHighPriorityEvent));
    event->BatchUuidAndIndex(GetString(members, KeyBatchUuid), GetInt(members, KeyBatchIndex, -1));
    // When the pair just read does not count as a stamp, both parts are reset together, so that
    // neither is left over from the line.
    if (!event->IsStamped()) event->BatchUuidAndIndex("", -1);
    return event;
}

}  // namespace

// `job` must not be null; `WriteLine` checks that before it calls this.
std::string TrackJobSerializer::Serialize(const TrackEventPtr& job) const {
    const TrackCallPtr& call = job->TrackCall;
    Base::Dictionary members;
    if (call) {
        members[KeyTrackCall] = call->SerializeData();
    } else {
        members[KeyEventName] = job->EventName;
        members[KeyEventVersion] = job->EventVersion;
        members[KeyIsHighPriorityEvent] = job->HighPriority;
        members[KeyTrackEvent] = job->SerializeData();
    }
    // The index means something only with its uuid, so both are written or neither.
    if (!job->BatchUuid.empty()) {
        members[KeyBatchUuid] = job->BatchUuid;
        members[KeyBatchIndex] = job->BatchIndex;
    }
    if (call && call->Tag != TrackCallTag::None) members[KeyTag] = static_cast<int>(call->Tag);

    // The track type must hold no comma, because `ReadLine` splits at the last one, and no bar,
    // because `Read` accepts at most two parts.
    std::string line = Core::JsonUtil::Json::Serialize(members) + ',';
    if (call) line += call->TrackType;
    line += AdditionalAttributesDelimiter;
    line += call ? Version1 : Version2;
    return line;
}

std::optional<TrackEventPtr> TrackJobSerializer::Deserialize(std::string_view data, std::string_view additional) const {
    TrackEventPtr event = Read(data, additional);
    // An event without a name is refused like a line that cannot be read.
    if (!event || event->EventName.empty()) return std::nullopt;
    return event;
}

TrackEventPtr TrackJobSerializer::Read(std::string_view data, std::string_view additional) const {
    const std::vector<std::string_view> parts = Base::Split(additional, AdditionalAttributesDelimiter);
    if (!Preconditions::True(parts.size() <= 2, "invalid additional attributes count; expected = 1 or 2, actual = {0}",
                             parts.size())) {
        return nullptr;
    }
    // "count|v1" gives the type "count" and the version "v1". "|v2" gives an empty type. "count"
    // alone is the oldest form, whose data goes to the factory as it stands, not as a JSON object.
    const std::string_view trackType = parts[0];
    if (parts.size() == 1)
        return std::make_shared<TrackEvent>(_trackCallFactory.FromString(data, trackType, TrackCallTag::None));

    const std::string_view version = parts[1];
    if (!Preconditions::True(version == Version1 || version == Version2,
                             "invalid version; expected = {0} or {1}, actual = {2}", Version1, Version2, version)) {
        return nullptr;
    }
    // `members` points into `parsed`, which must therefore live until the event has been built.
    const Base::Value parsed = Core::JsonUtil::Json::Deserialize(data);
    const auto* members = parsed.As<Base::Dictionary>();
    if (!Preconditions::NotNull(members, "Json.Deserialize({0}/data) is Dictionary<string, object>", version))
        return nullptr;
    return version == Version1 ? ReadVersion1(*members, trackType, _trackCallFactory) : ReadVersion2(*members);
}

}  // namespace Korvane::Kdk::Services::Track
