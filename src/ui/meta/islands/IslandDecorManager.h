#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Loading.h"
#include "engine/assets/SpriteAtlas.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Views {

/// Hands out the pictures of an island's decors. It keeps none, so an atlas lasts only while something shows it.
class IslandDecorManager {
public:
    static constexpr std::string_view AtlasAddressTemplate = "DecorAtlas{0}";

    /// The name of a decor's sprite within its island's atlas.
    static std::string SpriteName(int decorIndex, int decorSkinNo);

    Engine::Loading<Engine::SpriteAtlas> LoadAtlasOperation(int islandId) const;

    // These call back in a later frame, unless the owner is gone by then. A missing sprite is an empty one.
    void LoadDecorSprite(const Island& island, int decorIndex, int decorSkinNo, const Base::Owner& owner,
                         std::function<void(const Engine::Sprite&)> callback) const;
    /// One sprite for each skin, in order.
    void LoadDecorSprites(const Island& island, int decorIndex, const Base::Owner& owner,
                          std::function<void(const std::vector<Engine::Sprite>&)> callback) const;
};

}  // namespace Skerrow::Game::Views
