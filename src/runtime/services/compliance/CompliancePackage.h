#pragma once

#include "runtime/services/ServicesCommonPackage.h"
#include "runtime/services/compliance/CompliancePinCache.h"

namespace Korvane::Kdk::Services::Compliance {

/// The way to the compliance service and its PIN cache.
class CompliancePackageBase {
public:
    virtual ~CompliancePackageBase() = default;

    virtual ComplianceServiceBase& Service() = 0;
    virtual CompliancePinCacheBase& PinCache() = 0;
};

/// Owns a compliance service on the shared client, and a cache in front of it.
class CompliancePackage final : public CompliancePackageBase {
public:
    CompliancePackage(Common::ServicesCommonPackageBase& servicesCommon, Core::Util::PreferencesBase& preferences)
        : _service(servicesCommon.Client()), _pinCache(preferences, _service, servicesCommon.Client()) {}

    ComplianceServiceBase& Service() override { return _service; }
    CompliancePinCacheBase& PinCache() override { return _pinCache; }

private:
    ComplianceService _service;
    CompliancePinCache _pinCache;
};

}  // namespace Korvane::Kdk::Services::Compliance
