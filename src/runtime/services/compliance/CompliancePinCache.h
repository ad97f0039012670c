#pragma once

#include "base/Owner.h"
#include "core/preferences/PreferencesBase.h"
#include "runtime/services/compliance/ComplianceService.h"

namespace Korvane::Kdk::Services::Compliance {

using PinResult = Core::ErrorHandling::Result<std::string, ComplianceErrorData>;

/// Gives a player's PIN.
class CompliancePinCacheBase {
public:
    virtual ~CompliancePinCacheBase() = default;

    virtual Base::Task<PinResult> Get(std::optional<Common::Pid> appAuthPlayerId = {}) = 0;
};

/// Keeps the PIN of each app and player in the preferences for a week.
class CompliancePinCache final : public CompliancePinCacheBase, private Base::Owner {
public:
    static constexpr auto CacheTimeSpanMax = Base::TimeSpan::FromDays(7);

    CompliancePinCache(Core::Util::PreferencesBase& preferences, ComplianceServiceBase& complianceService,
                       Common::ServiceClientBase& serviceClient);

    Base::Task<PinResult> Get(std::optional<Common::Pid> appAuthPlayerId = {}) override;

private:
    std::optional<std::string> FindFresh(const std::string& key) const;
    void Store(const std::string& key, const std::string& pin);

    Core::Util::PreferencesBase& _preferences;
    ComplianceServiceBase& _complianceService;
    Common::ServiceClientBase& _serviceClient;
};

}  // namespace Korvane::Kdk::Services::Compliance
