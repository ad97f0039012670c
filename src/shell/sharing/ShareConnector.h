/*
 * Routes share requests and availability questions to the share SDK or, for the messenger, to an
 * Android sharing system; the constructor installs both handlers and the destructor clears the
 * availability one.
 */
#pragma once

#include "base/Owner.h"
#include "game/model/signals/InviteSignals.h"
#include "shell/sharing/SharingSystem.h"

namespace Skerrow::Game::Connectors {

/// Answers `SharingUtils` for as long as it lives.
class ShareConnector : private Base::Owner {
public:
    ShareConnector(Platform::IShareSdk& shareSdk, Platform::ISocialSdk& socialSdk, const DeploymentSettings& settings);
    ~ShareConnector();

private:
    void Share(ShareTarget target, const std::string& text);
    bool IsAvailable(ShareTarget target) const;

    Platform::IShareSdk& _shareSdk;
    Tessorix::Systems::Sharing::AndroidSharingSystem _messengerShareSystem;
};

}  // namespace Skerrow::Game::Connectors
