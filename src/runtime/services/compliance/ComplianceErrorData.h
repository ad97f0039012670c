#pragma once

#include <optional>
#include <string>

#include "base/Enum.h"
#include "runtime/services/compliance/JsonRecord.h"

namespace Korvane::Kdk::Services::Compliance {

NAMED_ENUM(ComplianceServiceErrorCategory, Unknown, Precondition, PlayerDeleted);

/// An error of the compliance service, or of the client on its way there.
struct ComplianceErrorData : JsonRecord<ComplianceErrorData> {
    static constexpr int ClientSideErrorCodeUnknown = 4999;
    static constexpr int ClientSideErrorCodePreconditions = 4998;

    static ComplianceErrorData ClientSide(std::string message);
    static ComplianceErrorData PreconditionFailure(std::optional<std::string> details);

    void ReadMember(const Core::JsonUtil::JsonString& key, Core::JsonUtil::JsonReader& reader);
    void WriteMembers(Core::JsonUtil::IJsonWriter& json) const;
    bool operator==(const ComplianceErrorData&) const = default;

    int Code = 0;
    ComplianceServiceErrorCategory Category = ComplianceServiceErrorCategory::Unknown;
    std::optional<std::string> Message;
    std::optional<std::string> Details;
};

}  // namespace Korvane::Kdk::Services::Compliance
