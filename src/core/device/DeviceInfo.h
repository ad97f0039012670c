#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/device/DeviceKinds.h"

namespace Korvane::Core::Platform {

class DeviceInfoBase;

/// Facts about the device and the installation, from any thread. A fact that cannot be had is "Unknown" or 0, never an
/// error. Those that identify the device, and the data folder, are kept until `ClearCache` or `Reset`.
class DeviceInfo {
public:
    static constexpr const char* UnknownValue = "Unknown";

    static std::string PersistentDataPath();
    static std::string DeviceUniqueIdentifier();
    static std::string AndroidId();
    static std::string GoogleAdvertisingId();

    static Core::Platform::FormFactor FormFactor();
    static Core::Platform::ClientId ClientId();
    static Core::Platform::Platform Platform();
    static std::string OperatingSystem();
    static std::string Manufacturer();
    static std::string DeviceModel();
    static std::string DeviceName();

    static std::string LocaleCode();
    static std::string TimeZone();
    static std::string CarrierName();
    static std::string ConnectionType();

    static TriState AreRemoteNotificationsEnabled();
    static TriState AreNotificationsDisplayed();
    static TriState IsAdTrackingEnabled();

    static double DeviceMemoryMB();
    static double CurrentMemoryMB();
    static double RemainingMemoryMB();

    static int ScreenWidth();
    static int ScreenHeight();
    static double ScreenDpi();

    /// Decides the form factor in place of the back end. A client id that was already read stays as it is.
    static std::optional<bool> OverrideIsTablet();
    static void SetOverrideIsTablet(std::optional<bool> isTablet);

    static void InitializeWithCustomImplementation(std::shared_ptr<const DeviceInfoBase> newValue);
    static void ClearCache();
    /// Forgets the back end as well as the cache. Call it when the engine's host is replaced.
    static void Reset();

    /// The back end, which is made on first use.
    static std::shared_ptr<const DeviceInfoBase> BaseInstance();
    static std::shared_ptr<const DeviceInfoBase> CreateDefault();
    /// The back end registered under that name, else one with fixed answers.
    static std::shared_ptr<const DeviceInfoBase> ReflectPlatformDeviceInfo(const std::string& qualifiedTypeName);
};

}  // namespace Korvane::Core::Platform
