#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Owner.h"
#include "engine/render/Texture.h"
#include "ui/toolkit/Namespaces.h"

namespace Korvane::Core::Util {
class ThreadDispatcherBase;
}

namespace Platform {
class ISocialGraph;
}

namespace Skerrow::Game::Views::FacebookTools {

/// Loads each player's picture from the social network once, and keeps it for the whole run.
class FacebookAvatarsManager : private Base::Owner {
public:
    /// Gets null when the picture could not be loaded.
    using Callback = std::function<void(const std::shared_ptr<Engine::Texture>&)>;

    FacebookAvatarsManager(Platform::ISocialGraph& graph, Korvane::Core::Util::ThreadDispatcherBase& dispatcher);

    /// Calls back on the main thread; at once if the picture has been asked for and answered before.
    void GetOrLoadAvatar(const std::string& facebookId, Callback callback);

    std::string GetUserPictureUrl(std::string_view uid, int size) const;

private:
    void OnAnswer(const std::string& facebookId, std::optional<Engine::Bitmap> picture);

    Platform::ISocialGraph& _graph;
    Korvane::Core::Util::ThreadDispatcherBase& _dispatcher;
    std::map<std::string, std::shared_ptr<Engine::Texture>> _loadedAvatars;
    /// Who waits for each picture that is on its way.
    std::map<std::string, std::vector<Callback>> _loadOperations;
};

}  // namespace Skerrow::Game::Views::FacebookTools
