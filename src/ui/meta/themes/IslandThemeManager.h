#pragma once

#include <functional>
#include <map>
#include <memory>

#include "ui/meta/themes/IslandThemeViewData.h"

namespace Skerrow::Game::Views {

/// Loads the themes by number, and keeps them for the whole run.
class IslandThemeManager : Base::Owner {
public:
    static constexpr std::string_view ThemeAddressPrefix = "IslandThemeViewData{0}";

    using Callback = std::function<void(const IslandThemeViewData&)>;

    /// Calls back at once for a cached theme, and never for one that fails to load or after the owner is gone.
    void CacheOrGetTheme(
        int themeId, const Base::Owner& owner, Callback callback = [](const IslandThemeViewData&) {});

private:
    std::map<int, std::shared_ptr<const IslandThemeViewData>> _cache;
};

}  // namespace Skerrow::Game::Views
