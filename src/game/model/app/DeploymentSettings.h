#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/model/app/BuildInfo.h"

namespace Skerrow::Game::Models::Data {

/// The ad unit ids of one kind of ad.
struct AdUnitIds {
    std::string Dev;
    std::string Phone;
    std::string Tablet;
};

/// A value that differs between the production servers and the development ones.
struct PerEnvironment {
    const std::string& For(bool isProduction) const { return isProduction ? Production : Development; }

    std::string Production;
    std::string Development;
};

/// Everything that differs from one deployment to the next. The application fills it and binds it in the container.
struct DeploymentSettings {
    BuildType Configuration = BuildInfo::GetConfiguration();

    /// The base URLs of the web API; each ends in "/api/".
    std::string ProductionWebUrl;
    std::string DevelopmentWebUrl;

    /// The service platform: the host that the network check probes, and the base URL, which ends in "/".
    std::string ServiceHost;
    std::string ServiceUrl;
    PerEnvironment ServiceAppIds;

    /// Where failure reports go. It may hold the collector's access token, so it must reach no log.
    std::string LogCollectorUrl;

    std::string TermsOfServiceUrl;
    std::string PrivacyPolicyUrl;

    PerEnvironment SocialAppIds;
    std::string SocialClientToken;
    /// Without a "/" at its end.
    std::string SocialGraphUrl;
    std::string WebSharePageUrl;

    AdUnitIds InterstitialIds;
    AdUnitIds RewardedIds;
    std::string AppStoreId;

    std::string AttributionAppToken;
    /// The secret's id, followed by its four parts.
    std::array<std::int64_t, 5> AttributionSecret{};

    std::string PushAppId;
};

}  // namespace Skerrow::Game::Models::Data
