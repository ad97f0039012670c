#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Owner.h"
#include "engine/render/Sprite.h"
#include "ui/toolkit/Namespaces.h"

namespace Platform {
class ISocialSdk;
}

namespace Skerrow::Game::Views::FacebookTools {

/// Loads each player's picture from the social network once, and keeps it for the whole run.
class FacebookAvatarsManager : private Base::Owner {
public:
    /// Gets an empty sprite when the picture could not be loaded.
    using Callback = std::function<void(const Engine::Sprite&)>;

    FacebookAvatarsManager(Platform::ISocialSdk& socialSdk, const DeploymentSettings& settings);

    /// Calls back at once if the picture has been asked for and answered before.
    void GetOrLoadAvatar(const std::string& facebookId, Callback callback);

    std::string GetUserPictureUrl(std::string_view uid, int size) const;

private:
    void OnAnswer(const std::string& facebookId, const Engine::Sprite& picture);

    Platform::ISocialSdk& _socialSdk;
    const DeploymentSettings& _settings;
    std::map<std::string, Engine::Sprite> _loadedAvatars;
    /// Who waits for each picture that is on its way.
    std::map<std::string, std::vector<Callback>> _loadOperations;
};

}  // namespace Skerrow::Game::Views::FacebookTools
