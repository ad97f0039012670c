#pragma once

#include <optional>
#include <string>

#include "core/device/DeviceKinds.h"

namespace Korvane::Core::Platform {

/// Where the facts about a device come from. A getter may throw, or give no text, when it cannot tell.
class DeviceInfoBase {
public:
    using Text = std::optional<std::string>;

    virtual ~DeviceInfoBase() = default;

    virtual Text PersistentDataPath() const = 0;
    virtual Text DeviceUniqueIdentifier() const = 0;
    virtual Text AndroidId() const = 0;
    virtual Text GoogleAdvertisingId() const = 0;

    virtual Core::Platform::FormFactor FormFactor() const = 0;
    virtual Core::Platform::ClientId ClientId() const = 0;
    virtual Core::Platform::Platform Platform() const = 0;
    virtual Text OperatingSystem() const = 0;
    virtual Text Manufacturer() const = 0;
    virtual Text DeviceModel() const = 0;
    virtual Text DeviceName() const = 0;

    virtual Text LocaleCode() const = 0;
    virtual Text TimeZone() const = 0;
    virtual Text CarrierName() const = 0;
    virtual Text ConnectionType() const = 0;

    virtual TriState AreRemoteNotificationsEnabled() const = 0;
    virtual TriState AreNotificationsDisplayed() const = 0;
    virtual TriState IsAdTrackingEnabled() const = 0;

    virtual double DeviceMemoryMB() const = 0;
    virtual double CurrentMemoryMB() const = 0;
    virtual double RemainingMemoryMB() const = 0;

    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual double ScreenDpi() const = 0;
};

}  // namespace Korvane::Core::Platform
