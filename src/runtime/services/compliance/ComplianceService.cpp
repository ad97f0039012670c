#include "runtime/services/compliance/ComplianceService.h"

#include "base/Encoding.h"
#include "runtime/services/compliance/ComplianceServiceUtils.h"

namespace Korvane::Kdk::Services::Compliance {

using namespace Core::ErrorHandling;

Base::Task<GeneratePinResult> ComplianceService::PlayerGeneratePin(std::optional<Common::Pid> appAuthPlayerId) {
    if (const auto check = Preconditions::HasUserOrInternalAuth(_serviceClient, appAuthPlayerId); !check) {
        const auto refusal = ComplianceErrorData::PreconditionFailure(check.ErrorMessage);
        return Base::TaskFromResult(GeneratePinResult::Error(refusal));
    }
    const Common::Pid playerId = appAuthPlayerId ? *appAuthPlayerId : _serviceClient.Session()->PlayerId();
    const std::string appId = Base::PercentEncode(_serviceClient.Settings().KorvaneAppId);
    const std::string address = Base::Format("compliance/v1/apps/{0}/players/{1}/pin", appId, playerId);
    return ComplianceServiceUtils::ParseComplianceResponse<PlayerGeneratePinResponse>(
        _serviceClient.RequestString(address, Common::WebMethod::Post, "{}"),
        [](Common::JsonReader& reader) { return PlayerGeneratePinResponse::Parse(reader); });
}

}  // namespace Korvane::Kdk::Services::Compliance
