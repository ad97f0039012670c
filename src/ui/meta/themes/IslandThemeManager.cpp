/*
 * Answers theme requests from a cache, or loads the asset and caches it before answering.
 */
#include "ui/meta/themes/IslandThemeManager.h"

#include "base/Format.h"
#include "engine/assets/Assets.h"

namespace Skerrow::Game::Views {

void IslandThemeManager::CacheOrGetTheme(int themeId, const Base::Owner& owner, Callback callback) {
    if (const auto cached = _cache.find(themeId); cached != _cache.end()) return callback(*cached->second);

    // The guard covers only the caller's answer; the load belongs to the manager, so the theme is
    // cached even if the caller has gone.
    const Callback answer = owner.Guard(std::move(callback));
    Engine::Assets::Load<IslandThemeViewData>(Base::Format(ThemeAddressPrefix, themeId))
        .Then(*this, [this, themeId, answer](const auto& theme) {
            // A failure is not cached, so the next request tries again.
            if (!theme) return;
            _cache[themeId] = theme;
            answer(*theme);
        });
}

}  // namespace Skerrow::Game::Views
