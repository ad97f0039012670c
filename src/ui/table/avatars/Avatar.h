#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::FacebookTools {

class FacebookAvatarsManager;

/// A player's picture from the social network, or the default one until there is such a picture.
class Avatar : public Engine::Component {
public:
    Avatar(Engine::Handle<Engine::Image> avatar, Engine::Sprite defaultPp);

    void Initialize(FacebookAvatarsManager& manager);

    /// Empty for a player who has no account there.
    void SetFacebookUid(const std::string& uid);

private:
    Engine::Handle<Engine::Image> _avatar;
    Engine::Sprite _defaultPp;
    FacebookAvatarsManager* _facebookAvatarsManager = nullptr;
    std::string _uid;
};

}  // namespace Skerrow::Game::Views::FacebookTools
