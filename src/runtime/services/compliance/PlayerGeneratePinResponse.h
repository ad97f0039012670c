#pragma once

#include "runtime/services/Identifiers.h"
#include "runtime/services/compliance/JsonRecord.h"

namespace Korvane::Kdk::Services::Compliance {

/// The PIN that the service has made for a player.
struct PlayerGeneratePinResponse : JsonRecord<PlayerGeneratePinResponse> {
    void ReadMember(const Core::JsonUtil::JsonString& key, Core::JsonUtil::JsonReader& reader);
    void WriteMembers(Core::JsonUtil::IJsonWriter& json) const;
    bool operator==(const PlayerGeneratePinResponse&) const = default;

    int AppId = 0;
    Common::Pid PlayerId;
    std::optional<std::string> Pin;
};

}  // namespace Korvane::Kdk::Services::Compliance
