#include "core/device/DeviceInfoDefault.h"

#include "engine/host/Host.h"

namespace Korvane::Core::Platform {

ClientId DeviceInfoDefault::ClientId() const {
    return DeviceInfo::FormFactor() == FormFactor::Tablet ? ClientId::AndroidTablet : ClientId::AndroidPhone;
}

DeviceInfoBase::Text DeviceInfoDefault::LocaleCode() const {
    const Engine::Host* host = Engine::Host::Find();
    return host && !host->Device().Locale.empty() ? host->Device().Locale : "en-US";
}

DeviceInfoBase::Text DeviceInfoDefault::TimeZone() const {
    const Engine::Host* host = Engine::Host::Find();
    const std::string zone = host ? host->Device().TimeZone : "";
    return zone.empty() || zone == "Local" ? DeviceInfo::UnknownValue : zone;
}

}  // namespace Korvane::Core::Platform
