#pragma once

#include "core/device/DeviceInfoDefault.h"

// The back ends that ask the engine. Their getters throw while there is no host.
namespace Korvane::Core::Platform {

/// The facts that the engine knows wherever it runs.
class DeviceInfoEngineCommon : public DeviceInfoDefault {
public:
    static constexpr const char* DeviceIdKey = "Korvane_Core_EngineUtil_DeviceInfo_DeviceUniqueIdentifierKey";

    Text PersistentDataPath() const override;
    /// Made on first use and kept in the preferences.
    Text DeviceUniqueIdentifier() const override;
    double DeviceMemoryMB() const override;
    double CurrentMemoryMB() const override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    double ScreenDpi() const override;

protected:
    DeviceInfoEngineCommon() = default;
};

/// Poses as an Android device, for previews.
class DeviceInfoEngineEditor final : public DeviceInfoEngineCommon {
public:
    Core::Platform::Platform Platform() const override { return Core::Platform::Platform::Android; }
};

/// A Linux desktop, which has no carrier and no advertising id.
class DeviceInfoEngineLinux final : public DeviceInfoEngineCommon {
public:
    /// The id of the installation, which outlasts a wipe of the preferences.
    Text AndroidId() const override;
    Core::Platform::FormFactor FormFactor() const override { return Core::Platform::FormFactor::Desktop; }
    Core::Platform::ClientId ClientId() const override { return Core::Platform::ClientId::PC; }
    Text OperatingSystem() const override;
    Text DeviceModel() const override;
    /// Such as "en_US".
    Text LocaleCode() const override;
    TriState IsAdTrackingEnabled() const override { return TriState::False; }
    double RemainingMemoryMB() const override;
};

}  // namespace Korvane::Core::Platform
