#include "tracking/wire/JsonTrackCallFactory.h"

namespace Korvane::Kdk::Services::Track {

TrackCallPtr JsonTrackCallFactory::FromString(std::string_view source, std::string_view type, std::string batchUuid,
                                              int batchIndex, TrackCallTag tag) const {
    return std::make_shared<JsonTrackCall>(MembersFragment(source), type, std::move(batchUuid), batchIndex, tag);
}

TrackCallPtr JsonTrackCallFactory::Create(const LegacyCall& call) const {
    JsonFragment json;
    if (!call.Write(json)) return nullptr;
    return std::make_shared<JsonTrackCall>(std::move(json), call.Api().TrackType, TrackCallTag::None);
}

}  // namespace Korvane::Kdk::Services::Track
