#pragma once

#include <string>

#include "game/model/app/BuildInfo.h"

namespace Skerrow::Game::Models::Data {

/// The ad unit ids of one kind of ad.
struct AdUnitIds {
    std::string Dev;
    std::string Phone;
    std::string Tablet;
};

/// Everything that differs from one deployment to the next. The application fills it and binds it in the container.
struct DeploymentSettings {
    BuildType Configuration = BuildInfo::GetConfiguration();

    /// The base URLs of the web API; each ends in "/api/".
    std::string ProductionWebUrl;
    std::string DevelopmentWebUrl;

    AdUnitIds InterstitialIds;
    AdUnitIds RewardedIds;
};

}  // namespace Skerrow::Game::Models::Data
