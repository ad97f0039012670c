#pragma once

#include "runtime/services/ServicesCommonPackage.h"
#include "runtime/services/varo/VaroService.h"

namespace Korvane::Kdk::Services::Varo {

/// The way to the experiment service.
class IVaroPackage {
public:
    virtual ~IVaroPackage() = default;

    /// Null once disposed.
    virtual IVaroService* Service() = 0;
    virtual void Dispose() = 0;
};

using VaroPackageBase = IVaroPackage;

/// Owns an experiment service on the shared client, which it never disposes.
class VaroPackage final : public VaroPackageBase {
public:
    explicit VaroPackage(Common::ServicesCommonPackageBase& servicesCommon)
        : _service(servicesCommon.Client(), servicesCommon.Settings()) {}

    IVaroService* Service() override {
        return Core::ErrorHandling::Preconditions::NotDisposed(_disposed) ? &_service : nullptr;
    }
    void Dispose() override { _disposed = true; }

private:
    VaroService _service;
    bool _disposed = false;
};

}  // namespace Korvane::Kdk::Services::Varo
