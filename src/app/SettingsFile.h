#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/model/app/DeploymentSettings.h"

// What these throw has a message of one line for the user. It never quotes a value, since some are secrets.

namespace Skerrow::Game::App {

/// "settings.json" among the assets.
std::filesystem::path SettingsFilePath();

DeploymentSettings LoadSettings(const std::filesystem::path& file = SettingsFilePath());
DeploymentSettings ParseSettings(std::string_view json);

/// The address as it is, if it is https, or http to this machine. `name` stands for it in the error.
std::string CheckedUrl(std::string_view name, std::string url);
/// The same for an address to which paths are appended; it gets its closing slash.
std::string CheckedBaseUrl(std::string_view name, std::string url);

}  // namespace Skerrow::Game::App
