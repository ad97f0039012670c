#pragma once

#include "engine/scene/Component.h"
#include "game/model/Forward.h"
#include "platform/attribution/IAttributionSdk.h"

namespace Skerrow::Helpers::Analytics {

/// Starts the attribution SDK unless the player has opted out, and has it forget the device if they do so later.
class AdjustInitializer : public Engine::Component {
public:
    void Initialize(const Game::CCPAData& ccpaData, Platform::IAttributionSdk& sdk,
                    const Game::DeploymentSettings& settings);

private:
    void OnCreate() override;

    Platform::IAttributionSdk* _sdk = nullptr;
    const Game::DeploymentSettings* _settings = nullptr;
    bool _optedOut = false;
};

}  // namespace Skerrow::Helpers::Analytics
