#pragma once

#include "engine/scene/Component.h"
#include "game/model/Forward.h"
#include "platform/ads/IAdsSdk.h"

namespace Skerrow::Game::Controllers {

/// Starts the ads SDK, unless the player had opted out when the game started.
class MoPubController : public Engine::Component {
public:
    void Initialize(const CCPAData& ccpaData, const IAdUnitsData& adUnitsData, Platform::IAdsSdk& sdk,
                    const DeploymentSettings& settings);

private:
    void OnStart() override;

    const CCPAData* _ccpaData = nullptr;
    const IAdUnitsData* _adUnitsData = nullptr;
    Platform::IAdsSdk* _sdk = nullptr;
    const DeploymentSettings* _settings = nullptr;
};

}  // namespace Skerrow::Game::Controllers
