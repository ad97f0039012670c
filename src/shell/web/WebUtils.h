#pragma once

#include <string>
#include <string_view>

/// How the client describes itself to the web API.
namespace Skerrow::Game::Controllers::Web::WebUtils {

inline constexpr const char* ClientType = "ANDROID";
inline constexpr const char* DeviceType = "PHONE";

std::string GetClientId();
std::string GetDeviceVersion();
/// The API level in a description such as "Android OS 11 / API-30 (build)": the three characters after the first
/// dash, or "-1" when there are fewer.
std::string DeviceVersionIn(std::string_view operatingSystem);

}  // namespace Skerrow::Game::Controllers::Web::WebUtils
