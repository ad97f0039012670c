#pragma once

#include "runtime/services/ServiceClientBase.h"
#include "runtime/services/compliance/ComplianceErrorData.h"
#include "runtime/services/compliance/PlayerGeneratePinResponse.h"

namespace Korvane::Kdk::Services::Compliance {

using GeneratePinResult = Core::ErrorHandling::Result<PlayerGeneratePinResponse, ComplianceErrorData>;

/// The privacy-compliance service. A player is named under internal authentication, and only then.
class ComplianceServiceBase {
public:
    virtual ~ComplianceServiceBase() = default;

    virtual Base::Task<GeneratePinResult> PlayerGeneratePin(std::optional<Common::Pid> appAuthPlayerId = {}) = 0;
};

/// Asks the compliance service through a service client.
class ComplianceService final : public ComplianceServiceBase {
public:
    explicit ComplianceService(Common::ServiceClientBase& serviceClient) : _serviceClient(serviceClient) {}

    Base::Task<GeneratePinResult> PlayerGeneratePin(std::optional<Common::Pid> appAuthPlayerId = {}) override;

private:
    Common::ServiceClientBase& _serviceClient;
};

}  // namespace Korvane::Kdk::Services::Compliance
