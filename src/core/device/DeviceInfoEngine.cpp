#include "core/device/DeviceInfoEngine.h"

#include <mutex>

#include "base/Text.h"
#include "engine/host/Host.h"

namespace Korvane::Core::Platform {

using Engine::Host;
using Text = DeviceInfoBase::Text;

Text DeviceInfoEngineCommon::PersistentDataPath() const {
    return Host::Current().DataPath().string();
}

Text DeviceInfoEngineCommon::DeviceUniqueIdentifier() const {
    // Two first readers must not each make an id.
    static std::mutex mutex;
    std::lock_guard lock(mutex);

    Engine::Preferences& preferences = Host::Current().Preferences();
    if (!preferences.HasKey(DeviceIdKey)) {
        preferences.SetString(DeviceIdKey, Base::NewGuid());
        preferences.Save();
    }
    return preferences.GetString(DeviceIdKey);
}

double DeviceInfoEngineCommon::DeviceMemoryMB() const {
    return Host::Current().Device().MemoryMB;
}

double DeviceInfoEngineCommon::CurrentMemoryMB() const {
    return Engine::Device::UsedMemoryMB();
}

int DeviceInfoEngineCommon::ScreenWidth() const {
    return Host::Current().Screen().Width;
}

int DeviceInfoEngineCommon::ScreenHeight() const {
    return Host::Current().Screen().Height;
}

double DeviceInfoEngineCommon::ScreenDpi() const {
    return Host::Current().Screen().Dpi;
}

Text DeviceInfoEngineLinux::AndroidId() const {
    return Host::Current().Device().InstallId;
}

Text DeviceInfoEngineLinux::OperatingSystem() const {
    return Host::Current().Device().OperatingSystem;
}

Text DeviceInfoEngineLinux::DeviceModel() const {
    return Host::Current().Device().Model;
}

Text DeviceInfoEngineLinux::LocaleCode() const {
    return Base::ReplaceAll(*DeviceInfoDefault::LocaleCode(), "-", "_");
}

double DeviceInfoEngineLinux::RemainingMemoryMB() const {
    return Engine::Device::AvailableMemoryMB();
}

}  // namespace Korvane::Core::Platform
