/*
 * Starts the attribution SDK with settings that depend on the build type, then passes deep links
 * on to it. Initialize must run before OnCreate, which dereferences the two pointers stored there.
 * The opt-out is read from the player's data in Initialize, and the flag kept from it stops
 * OnCreate from starting anything.
 */
#include "analytics/game/attribution/AdjustInitializer.h"

#include "engine/host/Host.h"
#include "game/model/app/CCPAData.h"
#include "game/model/app/DeploymentSettings.h"

namespace Skerrow::Helpers::Analytics {
namespace {

Platform::AttributionConfiguration ConfigurationFor(const Game::DeploymentSettings& settings) {
    using Platform::AttributionEnvironment;
    using Platform::AttributionLogLevel;

    const bool isProduction = settings.Configuration == Game::BuildType::PROD;
    return {.AppToken = settings.AttributionAppToken,
            .Environment = isProduction ? AttributionEnvironment::Production : AttributionEnvironment::Sandbox,
            .AllowSuppressLogLevel = true,
            .LogLevel = isProduction ? AttributionLogLevel::Error : AttributionLogLevel::Verbose,
            .EventBuffering = false,
            .LaunchDeferredDeeplink = true,
            .AppSecret = settings.AttributionSecret};
}

}  // namespace

void AdjustInitializer::Initialize(const Game::CCPAData& ccpaData, Platform::IAttributionSdk& sdk,
                                   const Game::DeploymentSettings& settings) {
    _sdk = &sdk;
    _settings = &settings;
    _optedOut = ccpaData.State() == Game::CCPAState::OptedOut;
    if (_optedOut) return;

    Follow(ccpaData.StateChange, [this](Game::CCPAState state) {
        if (state == Game::CCPAState::OptedOut) _sdk->ForgetMe();
    });
}

void AdjustInitializer::OnCreate() {
    if (_optedOut) return;
    _sdk->Start(ConfigurationFor(*_settings));

    const Engine::Host& host = Engine::Host::Current();
    Follow(host.OnDeepLink, [this](const std::string& url) { _sdk->AppWillOpenUrl(url); });
    // The link that launched the application is read from the host's settings, besides the
    // listener for later ones. Both steps follow Start, so that the SDK is running when it is
    // given a link.
    if (!host.Settings().LaunchUrl.empty()) _sdk->AppWillOpenUrl(host.Settings().LaunchUrl);
}

}  // namespace Skerrow::Helpers::Analytics
