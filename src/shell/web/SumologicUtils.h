#pragma once

#include "game/model/signals/FirstAttemptConnectionFailed.h"
#include "shell/web/SumoUserData.h"
#include "shell/web/WebHandler.h"

namespace Skerrow::Game::Controllers::Web {

/// Reports failed logins to the log collector. No token gets into a report, and one that cannot be sent is dropped.
class SumologicUtils {
public:
    SumologicUtils(IKorvanePackageProvider& packageProvider, const CredentialData& credentialData,
                   const BuildData& buildData, const DeploymentSettings& settings)
        : _packageProvider(packageProvider),
          _credentialData(credentialData),
          _buildData(buildData),
          _settings(settings) {}

    void ReportLoginStep(const Base::Task<WebResult>& request);
    void ReportSocket(const FirstAttemptConnectionFailed& failure);

    SumoUserData PrepareGenericUserDataForSumologic(std::string message) const;
    void SendLogToSumologic(const SumoUserData& report);

private:
    std::string WithoutTokens(std::string text) const;

    IKorvanePackageProvider& _packageProvider;
    const CredentialData& _credentialData;
    const BuildData& _buildData;
    const DeploymentSettings& _settings;
};

}  // namespace Skerrow::Game::Controllers::Web
