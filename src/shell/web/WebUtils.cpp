/*
 * Reads the device's id and its system description, and cuts the version sent to the web API out
 * of the latter.
 */
#include "shell/web/WebUtils.h"

#include "base/Text.h"
#include "core/device/DeviceInfo.h"

namespace Skerrow::Game::Controllers::Web::WebUtils {

using Korvane::Core::Platform::DeviceInfo;

std::string GetClientId() {
    return DeviceInfo::AndroidId();
}

std::string GetDeviceVersion() {
    return DeviceVersionIn(DeviceInfo::OperatingSystem());
}

std::string DeviceVersionIn(std::string_view operatingSystem) {
    constexpr std::size_t Length = 3;
    const std::size_t dash = operatingSystem.find('-');
    const std::string_view rest = dash == std::string_view::npos ? operatingSystem : operatingSystem.substr(dash + 1);
    // Counts code points, so no character is split. "API-30 (build)" leaves "30 (build)" after the
    // dash, long enough to cut; "API-7" leaves only "7" and gives "-1".
    return Base::CodePointCount(rest) < Length ? "-1" : std::string(Base::FirstCodePoints(rest, Length));
}

}  // namespace Skerrow::Game::Controllers::Web::WebUtils
