#pragma once

#include "tracking/model/TrackCallFactoryBase.h"

namespace Korvane::Kdk::Services::Track {

/// Makes calls whose members are written as JSON at once.
class JsonTrackCallFactory final : public TrackCallFactoryBase {
public:
    using TrackCallFactoryBase::FromString;
    TrackCallPtr FromString(std::string_view source, std::string_view type, std::string batchUuid, int batchIndex,
                            TrackCallTag tag) const override;
    TrackCallPtr Create(const LegacyCall& call) const override;
};

}  // namespace Korvane::Kdk::Services::Track
