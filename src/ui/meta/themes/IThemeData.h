#pragma once

#include <functional>
#include <string>

#include "base/Owner.h"
#include "engine/maths/Color.h"
#include "engine/render/Sprite.h"

namespace Skerrow::Game::Views {

/// `BackgroundSides` goes on from the background to the edges of a window wider than the game: its scenery without
/// what the sky holds only once, such as the sun.
enum class IslandThemeSprite { Top, Bottom, Background, BackgroundSides };

/// How the main screen is dressed while one element of the carousel is shown.
class IThemeData {
public:
    using SpriteCallback = std::function<void(const Engine::Sprite&)>;

    virtual ~IThemeData() = default;

    std::string ThemeName;
    Engine::Color BackgroundColor = Engine::Color::Clear;
    Engine::Vector2 BackgroundTile;
    Engine::Vector2 BackgroundScale;
    Engine::Color TopCloudTint = Engine::Color::Clear;
    Engine::Color BottomCloudTint = Engine::Color::Clear;
    Engine::Vector2 BackgroundViewportPosition;
    bool HasIslandShadow = false;
    /// The island that is photographed for the map.
    int PreviewIslandId = 0;
    float TopCloudYOffset = 0;

    /// Calls back at once or later, unless the owner is gone by then; with no sprite when the theme has none.
    virtual void LoadSprite(IslandThemeSprite kind, const Base::Owner& owner, SpriteCallback callback) const = 0;
};

}  // namespace Skerrow::Game::Views
