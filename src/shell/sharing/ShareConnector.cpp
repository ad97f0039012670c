/*
 * Connects the free functions of SharingUtils to the platform: sharing arrives through an event,
 * the question of availability through a function slot. Most targets map straight to a
 * ShareService, while the messenger goes through its own sharing system, which finds it by package
 * name.
 */
#include "shell/sharing/ShareConnector.h"

#include "game/model/app/DeploymentSettings.h"
#include "shell/sharing/SharingUtils.h"

namespace Skerrow::Game::Connectors {

using Platform::ShareService;

ShareConnector::ShareConnector(Platform::IShareSdk& shareSdk, Platform::ISocialSdk& socialSdk,
                               const DeploymentSettings& settings)
    : _shareSdk(shareSdk), _messengerShareSystem(shareSdk, socialSdk, settings.WebSharePageUrl) {
    Follow(SharingUtils::ShareTextEvent, std::bind_front(&ShareConnector::Share, this));
    // One slot for the whole program, unlike the event, so only one connector may live at a time.
    SharingUtils::IsShareAvailableFunc = std::bind_front(&ShareConnector::IsAvailable, this);
}

ShareConnector::~ShareConnector() {
    // The slot holds a bare pointer to this object. Emptied, it makes IsShareAvailable() answer
    // false instead of calling a dead connector.
    SharingUtils::IsShareAvailableFunc = nullptr;
}

void ShareConnector::Share(ShareTarget target, const std::string& text) {
    switch (target) {
        case ShareTarget::WhatsApp: return _shareSdk.Show(ShareService::WhatsApp, {.Text = text});
        case ShareTarget::Messenger: return _messengerShareSystem.FacebookMessengerShare(text);
        case ShareTarget::Sms: return _shareSdk.Show(ShareService::Message, {.Text = text});
        case ShareTarget::Twitter: return _shareSdk.Show(ShareService::Twitter, {.Text = text});
        case ShareTarget::Other: return _shareSdk.Show(ShareService::Sheet, {.Text = text});
    }
}

bool ShareConnector::IsAvailable(ShareTarget target) const {
    switch (target) {
        case ShareTarget::WhatsApp: return _shareSdk.IsAvailable(ShareService::WhatsApp);
        case ShareTarget::Messenger: return _messengerShareSystem.HasMessenger();
        case ShareTarget::Sms: return _shareSdk.IsAvailable(ShareService::Message);
        case ShareTarget::Twitter: return _shareSdk.IsAvailable(ShareService::Twitter);
        case ShareTarget::Other: return true;
    }
    // Reached only by a value outside the enumerators above.
    return false;
}

}  // namespace Skerrow::Game::Connectors
