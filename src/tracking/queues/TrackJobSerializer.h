#pragma once

#include "tracking/model/Forward.h"
#include "tracking/queues/IJobSerializer.h"

namespace Korvane::Kdk::Services::Track {

/// An event as a line of a queue: `{...},|v2` when typed, `{...},TYPE|v1` for a wrapped call.
/// It also reads the oldest form, `MEMBERS,TYPE`.
class TrackJobSerializer final : public Common::IJobSerializer<TrackEventPtr> {
public:
    explicit TrackJobSerializer(const TrackCallFactoryBase& trackCallFactory) : _trackCallFactory(trackCallFactory) {}

    std::string Serialize(const TrackEventPtr& job) const override;
    std::optional<TrackEventPtr> Deserialize(std::string_view data, std::string_view additional) const override;

private:
    TrackEventPtr Read(std::string_view data, std::string_view additional) const;

    const TrackCallFactoryBase& _trackCallFactory;
};

}  // namespace Korvane::Kdk::Services::Track
