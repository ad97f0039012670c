#pragma once

#include <memory>
#include <utility>

#include "core/device/DeviceInfoBase.h"

namespace Korvane::Core::Platform {

/// Answers with another back end's facts; derive from it to replace a few of them.
class DeviceInfoWrapper : public DeviceInfoBase {
public:
    explicit DeviceInfoWrapper(std::shared_ptr<const DeviceInfoBase> wrapped) : _wrapped(std::move(wrapped)) {}

    Text PersistentDataPath() const override { return _wrapped->PersistentDataPath(); }
    Text DeviceUniqueIdentifier() const override { return _wrapped->DeviceUniqueIdentifier(); }
    Text AndroidId() const override { return _wrapped->AndroidId(); }
    Text GoogleAdvertisingId() const override { return _wrapped->GoogleAdvertisingId(); }

    Core::Platform::FormFactor FormFactor() const override { return _wrapped->FormFactor(); }
    Core::Platform::ClientId ClientId() const override { return _wrapped->ClientId(); }
    Core::Platform::Platform Platform() const override { return _wrapped->Platform(); }
    Text OperatingSystem() const override { return _wrapped->OperatingSystem(); }
    Text Manufacturer() const override { return _wrapped->Manufacturer(); }
    Text DeviceModel() const override { return _wrapped->DeviceModel(); }
    Text DeviceName() const override { return _wrapped->DeviceName(); }

    Text LocaleCode() const override { return _wrapped->LocaleCode(); }
    Text TimeZone() const override { return _wrapped->TimeZone(); }
    Text CarrierName() const override { return _wrapped->CarrierName(); }
    Text ConnectionType() const override { return _wrapped->ConnectionType(); }

    TriState AreRemoteNotificationsEnabled() const override { return _wrapped->AreRemoteNotificationsEnabled(); }
    TriState AreNotificationsDisplayed() const override { return _wrapped->AreNotificationsDisplayed(); }
    TriState IsAdTrackingEnabled() const override { return _wrapped->IsAdTrackingEnabled(); }

    double DeviceMemoryMB() const override { return _wrapped->DeviceMemoryMB(); }
    double CurrentMemoryMB() const override { return _wrapped->CurrentMemoryMB(); }
    double RemainingMemoryMB() const override { return _wrapped->RemainingMemoryMB(); }

    int ScreenWidth() const override { return _wrapped->ScreenWidth(); }
    int ScreenHeight() const override { return _wrapped->ScreenHeight(); }
    double ScreenDpi() const override { return _wrapped->ScreenDpi(); }

private:
    std::shared_ptr<const DeviceInfoBase> _wrapped;
};

}  // namespace Korvane::Core::Platform
