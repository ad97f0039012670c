#include "core/device/DeviceInfo.h"

#include <algorithm>
#include <mutex>

#include "core/device/DeviceInfoEngine.h"
#include "core/results/Preconditions.h"
#include "core/util/ReflectionHelper.h"

namespace Korvane::Core::Platform {
namespace {

using Text = DeviceInfoBase::Text;

struct DeviceInfoCache {
    Text PersistentDataPath;
    Text DeviceUniqueIdentifier;
    Text AndroidId;
    Text CarrierName;
    Text OperatingSystem;
    Text Manufacturer;
    Text DeviceModel;
    std::optional<Core::Platform::FormFactor> FormFactor;
    std::optional<Core::Platform::ClientId> ClientId;
    std::optional<Core::Platform::Platform> Platform;
    std::optional<double> DeviceMemoryMB;
};

// The mutex is never held while the back end is asked, since that may ask `DeviceInfo` in turn.
std::mutex mutex;
std::shared_ptr<const DeviceInfoBase> instance;
DeviceInfoCache cache;
std::optional<bool> overrideIsTablet;

/// None when the back end fails or has no value.
template <class T>
auto Ask(T (DeviceInfoBase::*getter)() const) {
    using Answer = decltype(std::optional(std::declval<T>()));
    try {
        const T value = (*DeviceInfo::BaseInstance().*getter)();
        if constexpr (requires { T::NoValue; }) {
            if (value == T::NoValue) return Answer();
        }
        return Answer(value);
    } catch (...) {
        return Answer();
    }
}

template <class T>
std::optional<T> Cached(std::optional<T> DeviceInfoCache::*slot, auto getter) {
    if (std::lock_guard lock(mutex); cache.*slot) return cache.*slot;
    const std::optional<T> answer = Ask(getter);
    if constexpr (std::is_arithmetic_v<T>) {
        if (answer < 0) return std::nullopt;
    }
    std::lock_guard lock(mutex);
    if (!(cache.*slot)) cache.*slot = answer;
    return cache.*slot;
}

std::string NonEmpty(const Text& text) {
    return text && !text->empty() ? *text : DeviceInfo::UnknownValue;
}

template <class Number>
Number NonNegative(std::optional<Number> number) {
    return std::max(Number{}, number.value_or(0));
}

void Install(std::shared_ptr<const DeviceInfoBase> backEnd) {
    std::lock_guard lock(mutex);
    instance.swap(backEnd);
    cache = {};
}

}  // namespace

FormFactor DeviceInfo::FormFactor() {
    if (const std::optional<bool> isTablet = OverrideIsTablet())
        return *isTablet ? FormFactor::Tablet : FormFactor::Phone;
    return Cached(&DeviceInfoCache::FormFactor, &DeviceInfoBase::FormFactor).value_or(FormFactor::Unknown);
}

std::string DeviceInfo::PersistentDataPath() {
    return Cached(&DeviceInfoCache::PersistentDataPath, &DeviceInfoBase::PersistentDataPath).value_or("");
}

std::string DeviceInfo::DeviceUniqueIdentifier() {
    return NonEmpty(Cached(&DeviceInfoCache::DeviceUniqueIdentifier, &DeviceInfoBase::DeviceUniqueIdentifier));
}

std::string DeviceInfo::AndroidId() {
    return Cached(&DeviceInfoCache::AndroidId, &DeviceInfoBase::AndroidId).value_or(UnknownValue);
}

std::string DeviceInfo::CarrierName() {
    return Cached(&DeviceInfoCache::CarrierName, &DeviceInfoBase::CarrierName).value_or(UnknownValue);
}

std::string DeviceInfo::OperatingSystem() {
    return Cached(&DeviceInfoCache::OperatingSystem, &DeviceInfoBase::OperatingSystem).value_or(UnknownValue);
}

std::string DeviceInfo::Manufacturer() {
    return Cached(&DeviceInfoCache::Manufacturer, &DeviceInfoBase::Manufacturer).value_or(UnknownValue);
}

std::string DeviceInfo::DeviceModel() {
    return Cached(&DeviceInfoCache::DeviceModel, &DeviceInfoBase::DeviceModel).value_or(UnknownValue);
}

ClientId DeviceInfo::ClientId() {
    return Cached(&DeviceInfoCache::ClientId, &DeviceInfoBase::ClientId).value_or(ClientId::Unknown);
}

Platform DeviceInfo::Platform() {
    return Cached(&DeviceInfoCache::Platform, &DeviceInfoBase::Platform).value_or(Platform::Unknown);
}

double DeviceInfo::DeviceMemoryMB() {
    return static_cast<float>(Cached(&DeviceInfoCache::DeviceMemoryMB, &DeviceInfoBase::DeviceMemoryMB).value_or(0));
}

std::string DeviceInfo::GoogleAdvertisingId() {
    return Ask(&DeviceInfoBase::GoogleAdvertisingId).value_or(UnknownValue);
}

std::string DeviceInfo::DeviceName() {
    return Ask(&DeviceInfoBase::DeviceName).value_or(UnknownValue);
}

std::string DeviceInfo::ConnectionType() {
    return NonEmpty(Ask(&DeviceInfoBase::ConnectionType));
}

std::string DeviceInfo::LocaleCode() {
    return NonEmpty(Ask(&DeviceInfoBase::LocaleCode));
}

std::string DeviceInfo::TimeZone() {
    return NonEmpty(Ask(&DeviceInfoBase::TimeZone));
}

TriState DeviceInfo::AreRemoteNotificationsEnabled() {
    return Ask(&DeviceInfoBase::AreRemoteNotificationsEnabled).value_or(TriState::Unknown);
}

TriState DeviceInfo::AreNotificationsDisplayed() {
    return Ask(&DeviceInfoBase::AreNotificationsDisplayed).value_or(TriState::Unknown);
}

TriState DeviceInfo::IsAdTrackingEnabled() {
    return Ask(&DeviceInfoBase::IsAdTrackingEnabled).value_or(TriState::Unknown);
}

double DeviceInfo::CurrentMemoryMB() {
    return NonNegative(Ask(&DeviceInfoBase::CurrentMemoryMB));
}

int DeviceInfo::ScreenWidth() {
    return NonNegative(Ask(&DeviceInfoBase::ScreenWidth));
}

int DeviceInfo::ScreenHeight() {
    return NonNegative(Ask(&DeviceInfoBase::ScreenHeight));
}

double DeviceInfo::ScreenDpi() {
    return NonNegative(Ask(&DeviceInfoBase::ScreenDpi));
}

double DeviceInfo::RemainingMemoryMB() {
    return Ask(&DeviceInfoBase::RemainingMemoryMB).value_or(0);
}

std::optional<bool> DeviceInfo::OverrideIsTablet() {
    std::lock_guard lock(mutex);
    return overrideIsTablet;
}

void DeviceInfo::SetOverrideIsTablet(std::optional<bool> isTablet) {
    std::lock_guard lock(mutex);
    overrideIsTablet = isTablet;
    cache.FormFactor.reset();
}

void DeviceInfo::InitializeWithCustomImplementation(std::shared_ptr<const DeviceInfoBase> newValue) {
    if (ErrorHandling::Preconditions::NotNull(newValue, "newValue")) Install(std::move(newValue));
}

void DeviceInfo::ClearCache() {
    std::lock_guard lock(mutex);
    cache = {};
}

void DeviceInfo::Reset() {
    Install(nullptr);
}

std::shared_ptr<const DeviceInfoBase> DeviceInfo::BaseInstance() {
    if (std::lock_guard lock(mutex); instance) return instance;
    const std::shared_ptr<const DeviceInfoBase> created = CreateDefault();
    std::lock_guard lock(mutex);
    if (!instance) instance = created;
    return instance;
}

std::shared_ptr<const DeviceInfoBase> DeviceInfo::CreateDefault() {
    const std::string name = "Korvane.Core.Platform.DeviceInfoEngineLinux";
    Util::ReflectionHelper::RegisterType<DeviceInfoBase, DeviceInfoEngineLinux>(name);
    return ReflectPlatformDeviceInfo(name);
}

std::shared_ptr<const DeviceInfoBase> DeviceInfo::ReflectPlatformDeviceInfo(const std::string& qualifiedTypeName) {
    if (auto backEnd = Util::ReflectionHelper::TryResolve<DeviceInfoBase>(qualifiedTypeName)) return backEnd;
    return std::make_shared<DeviceInfoDefault>();
}

}  // namespace Korvane::Core::Platform
