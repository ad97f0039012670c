#include "runtime/services/compliance/PlayerGeneratePinResponse.h"

namespace Korvane::Kdk::Services::Compliance {
namespace {

constexpr std::string_view JsonKeyAppId = "app_id";
constexpr std::string_view JsonKeyPlayerId = "player_id";
constexpr std::string_view JsonKeyPin = "pin";

}  // namespace

void PlayerGeneratePinResponse::ReadMember(const Core::JsonUtil::JsonString& key, Core::JsonUtil::JsonReader& reader) {
    if (key == JsonKeyAppId) {
        AppId = reader.ReadInt().value_or(AppId);
    } else if (key == JsonKeyPlayerId) {
        if (const auto id = reader.ReadLong()) PlayerId = Common::Pid(*id);
    } else if (key == JsonKeyPin) {
        ReadText(reader, Pin);
    } else {
        reader.IgnoreObject();
    }
}

void PlayerGeneratePinResponse::WriteMembers(Core::JsonUtil::IJsonWriter& json) const {
    json.Put(JsonKeyAppId, AppId);
    json.Put(JsonKeyPlayerId, PlayerId.Value());
    json.Put(JsonKeyPin, Pin);
}

}  // namespace Korvane::Kdk::Services::Compliance
