#pragma once

#include <string>

#include "base/Guid.h"
#include "core/device/DeviceInfo.h"
#include "core/device/DeviceInfoBase.h"

namespace Korvane::Core::Platform {

/// The back end of last resort, with fixed answers; the others replace the ones that they know better.
class DeviceInfoDefault : public DeviceInfoBase {
public:
    Text PersistentDataPath() const override { return ""; }
    Text DeviceUniqueIdentifier() const override { return _deviceUniqueIdentifier; }
    Text AndroidId() const override { return DeviceInfo::UnknownValue; }
    Text GoogleAdvertisingId() const override { return DeviceInfo::UnknownValue; }

    Core::Platform::FormFactor FormFactor() const override { return Core::Platform::FormFactor::Unknown; }
    Core::Platform::ClientId ClientId() const override;
    Core::Platform::Platform Platform() const override { return Core::Platform::Platform::Unknown; }
    Text OperatingSystem() const override { return DeviceInfo::UnknownValue; }
    Text Manufacturer() const override { return DeviceInfo::UnknownValue; }
    Text DeviceModel() const override { return DeviceInfo::UnknownValue; }
    Text DeviceName() const override { return DeviceInfo::UnknownValue; }

    Text LocaleCode() const override;
    Text TimeZone() const override;
    Text CarrierName() const override { return DeviceInfo::UnknownValue; }
    Text ConnectionType() const override { return DeviceInfo::UnknownValue; }

    TriState AreRemoteNotificationsEnabled() const override { return TriState::Unknown; }
    TriState AreNotificationsDisplayed() const override { return TriState::Unknown; }
    TriState IsAdTrackingEnabled() const override { return TriState::Unknown; }

    double DeviceMemoryMB() const override { return 0; }
    double CurrentMemoryMB() const override { return 0; }
    double RemainingMemoryMB() const override { return -1; }

    int ScreenWidth() const override { return 0; }
    int ScreenHeight() const override { return 0; }
    double ScreenDpi() const override { return 0; }

private:
    const std::string _deviceUniqueIdentifier = Base::NewGuid();
};

}  // namespace Korvane::Core::Platform
