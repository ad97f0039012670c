#pragma once

#include <string>
#include <string_view>

#include "base/Enum.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Models::Build {

NAMED_ENUM(BuildType, TEST, PROD);

NAMED_ENUM(DeviceType, Android, Ipad, Iphone);

/// The content of the build configuration asset.
struct BuildModel {
    static constexpr std::string_view ResourceName = "buildConfigAndroid";

    /// A member that the text does not hold stays empty.
    static BuildModel FromJson(std::string_view json);

    std::string BuildVersion;
    std::string BuildNumber;
};

/// Facts that were fixed when the program was built.
namespace BuildInfo {

/// How the servers name each type of device.
inline constexpr std::string_view AndroidDeviceType = "1";
inline constexpr std::string_view IphoneDeviceType = "2";
inline constexpr std::string_view IpadDeviceType = "3";

/// Both are empty when the build configuration asset is missing.
const std::string& Version();
const std::string& BuildNumber();

constexpr Build::DeviceType DeviceType() {
    return Build::DeviceType::Android;
}
constexpr bool IsAndroid() {
    return DeviceType() == Build::DeviceType::Android;
}
constexpr bool IsIOS() {
    return !IsAndroid();
}
constexpr bool IsEngineEditor() {
    return false;
}

/// PROD unless built with SKERROW_TEST_BUILD. The game asks BuildData instead, which the settings can override.
BuildType GetConfiguration();
inline bool IsProductionBuild() {
    return GetConfiguration() == BuildType::PROD;
}
inline bool IsTestBuild() {
    return GetConfiguration() == BuildType::TEST;
}

}  // namespace BuildInfo

/// The facts of the build in the form that the game uses.
struct BuildData {
    explicit BuildData(const DeploymentSettings& settings);

    bool IsProduction;
    /// -1 when the build has no proper number.
    int BuildNumber;
    std::string Version;
};

}  // namespace Skerrow::Game::Models::Build
