#include "tracking/model/TrackCall.h"

#include <utility>

#include "core/results/MultiPreconditions.h"

namespace Korvane::Kdk::Services::Track {

JsonTrackCall::JsonTrackCall(JsonFragment json, std::string_view type, TrackCallTag tag) {
    Core::ErrorHandling::MultiPreconditions checks;
    checks.NotNullOrEmpty(type, "type");
    checks.True(json.ToString().empty() || json.ToString().starts_with('"'), "json is a run of members");
    if (!checks) return;

    TrackType = type;
    Tag = tag;
    _json = std::move(json);
}

JsonTrackCall::JsonTrackCall(JsonFragment json, std::string_view type, std::string batchUuid, int batchIndex,
                             TrackCallTag tag)
    : JsonTrackCall(std::move(json), type, tag) {
    if (batchUuid.empty() || batchIndex < 0) return;
    BatchUuid = std::move(batchUuid);
    BatchIndex = batchIndex;
}

JsonFragment MembersFragment(std::string_view members) {
    JsonFragment json;
    json.WriteSerialized(members, false);
    return json;
}

}  // namespace Korvane::Kdk::Services::Track
