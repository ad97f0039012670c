#pragma once

#include "game/model/signals/SocialLoginSignals.h"

namespace Skerrow::Game::Controllers {

/// The player's login to the social network. Every answer is a signal, or one of the login's own callbacks.
class IFacebookController {
public:
    virtual ~IFacebookController() = default;

    virtual void Login(const FacebookLoginStartSignal& signal) = 0;
    virtual void CheckFacebookStatus() = 0;

    // These do nothing while the player is logged out.
    virtual void Logout() = 0;
    virtual void GetAccessToken() = 0;
    virtual void GetUserId() = 0;
};

}  // namespace Skerrow::Game::Controllers
