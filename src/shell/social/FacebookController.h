#pragma once

#include "base/Owner.h"
#include "game/protocol/Forward.h"
#include "platform/social/ISocialSdk.h"
#include "shell/social/IFacebookController.h"

namespace Engine {
class SignalBus;
}

namespace Skerrow::Game::Controllers {

/// Logs in through the social network's SDK; a login counts only if it shows the player's friends.
class FacebookController final : public IFacebookController, private Base::Owner {
public:
    FacebookController(Engine::SignalBus& signalBus, MyUserData& myUserData, SkerrowTransportClient& transportClient,
                       Platform::ISocialSdk& sdk)
        : _signalBus(signalBus), _myUserData(myUserData), _transportClient(transportClient), _sdk(sdk) {}

    void Login(const FacebookLoginStartSignal& signal) override;
    void CheckFacebookStatus() override;
    void Logout() override;
    void GetAccessToken() override;
    void GetUserId() override;

private:
    void OnLoginAnswered(const FacebookLoginStartSignal& request, const Platform::SocialResult& result);
    void OnLoggedIn(const FacebookLoginStartSignal& request, Platform::SocialAccessToken token);
    void GetFacebookUserInfo(const std::string& uid);
    void FireAccessToken();

    Engine::SignalBus& _signalBus;
    MyUserData& _myUserData;
    SkerrowTransportClient& _transportClient;
    Platform::ISocialSdk& _sdk;
};

}  // namespace Skerrow::Game::Controllers
