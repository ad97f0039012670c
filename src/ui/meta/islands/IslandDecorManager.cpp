/*
 * Finds the sprites of an island's decor in that island's atlas. Both loading methods start from
 * LoadAtlasOperation and hand their result to a callback, so callers must not expect the sprites
 * on return.
 */
#include "ui/meta/islands/IslandDecorManager.h"

#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "ui/meta/islands/IslandRules.h"

namespace Skerrow::Game::Views {

// Has to match the names of the sprites inside the atlas: decor 3 with skin 2 is looked up as
// "3.2".
std::string IslandDecorManager::SpriteName(int decorIndex, int decorSkinNo) {
    return Base::Format("{0}.{1}", decorIndex, decorSkinNo);
}

Engine::Loading<Engine::SpriteAtlas> IslandDecorManager::LoadAtlasOperation(int islandId) const {
    return Engine::Assets::LoadAtlas(Base::Format(AtlasAddressTemplate, islandId));
}

void IslandDecorManager::LoadDecorSprite(const Island& island, int decorIndex, int decorSkinNo,
                                         const Base::Owner& owner,
                                         std::function<void(const Engine::Sprite&)> callback) const {
    // The lambda copies the indices and the callback, since it may run after this method has
    // returned.
    LoadAtlasOperation(island.Id).Then(
        owner, [=](const Engine::SpriteAtlas& atlas) { callback(atlas.Find(SpriteName(decorIndex, decorSkinNo))); });
}

void IslandDecorManager::LoadDecorSprites(const Island& island, int decorIndex, const Base::Owner& owner,
                                          std::function<void(const std::vector<Engine::Sprite>&)> callback) const {
    LoadAtlasOperation(island.Id).Then(owner, [=](const Engine::SpriteAtlas& atlas) {
        std::vector<Engine::Sprite> skins;
        // Skins are numbered from 1 but the vector from 0, so skin n ends up at index n - 1. The
        // callback is called once, with the full list.
        for (int skin = 1; skin <= IslandRules::SkinCount; ++skin) {
            skins.push_back(atlas.Find(SpriteName(decorIndex, skin)));
        }
        callback(skins);
    });
}

}  // namespace Skerrow::Game::Views
