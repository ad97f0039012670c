#include "runtime/services/compliance/ComplianceErrorData.h"

namespace Korvane::Kdk::Services::Compliance {
namespace {

using enum ComplianceServiceErrorCategory;

constexpr std::string_view JsonKeyCode = "code";
constexpr std::string_view JsonKeyCategory = "category";
constexpr std::string_view JsonKeyMessage = "message";
constexpr std::string_view JsonKeyDetails = "details";

/// The only category that has a name on the wire.
constexpr std::string_view PlayerDeletedText = "Compliance.Player.Deleted";

}  // namespace

ComplianceErrorData ComplianceErrorData::ClientSide(std::string message) {
    return {.Code = ClientSideErrorCodeUnknown, .Message = std::move(message)};
}

ComplianceErrorData ComplianceErrorData::PreconditionFailure(std::optional<std::string> details) {
    return {.Code = ClientSideErrorCodePreconditions,
            .Category = Precondition,
            .Message = "PreconditionFailure",
            .Details = std::move(details)};
}

void ComplianceErrorData::ReadMember(const Core::JsonUtil::JsonString& key, Core::JsonUtil::JsonReader& reader) {
    if (key == JsonKeyCode) {
        Code = reader.ReadInt().value_or(Code);
    } else if (key == JsonKeyCategory) {
        if (const auto text = reader.ReadString()) Category = *text == PlayerDeletedText ? PlayerDeleted : Unknown;
    } else if (key == JsonKeyMessage) {
        ReadText(reader, Message);
    } else if (key == JsonKeyDetails) {
        ReadText(reader, Details);
    } else {
        reader.IgnoreObject();
    }
}

void ComplianceErrorData::WriteMembers(Core::JsonUtil::IJsonWriter& json) const {
    json.Put(JsonKeyCode, Code);
    if (Category == PlayerDeleted) json.Put(JsonKeyCategory, PlayerDeletedText);
    json.Put(JsonKeyMessage, Message);
    json.Put(JsonKeyDetails, Details);
}

}  // namespace Korvane::Kdk::Services::Compliance
