/*
 * Turns a theme's sprite keys into loaded sprites, either singly or as a complete ordered list,
 * with the loads tied to the owner passed in.
 */
#include "ui/meta/themes/IslandThemeViewData.h"

#include "engine/assets/Assets.h"

namespace Skerrow::Game::Views {
namespace {

// Both parameters are taken by value, because the routine goes on after its caller has returned.
Engine::Routine LoadInOrder(std::vector<std::string> keys, IslandThemeViewData::ImagesCallback callback) {
    std::vector<Engine::Sprite> sprites;
    for (const std::string& key : keys) {
        // One empty key ends the routine without a callback, dropping the sprites loaded so far.
        // An empty list is different: it calls back with no sprites.
        if (key.empty()) co_return;
        const auto loading = Engine::Assets::LoadSprite(key);
        co_await loading.Done();
        sprites.push_back(loading.Result());
    }
    callback(sprites);
}

}  // namespace

void IslandThemeViewData::LoadSprite(IslandThemeSprite kind, const Base::Owner& owner, SpriteCallback callback) const {
    const auto found = SpriteKeys.find(kind);
    // The empty sprite still reaches the callback, so a receiver can clear the picture of the
    // theme before.
    if (found == SpriteKeys.end()) return callback({});
    Engine::Assets::LoadSprite(found->second).Then(owner, std::move(callback));
}

void IslandThemeViewData::LoadAnimationImages(const Base::Owner& owner, ImagesCallback callback) const {
    LoadInOrder(AnimatedSpriteKeys, std::move(callback)).Start(owner);
}

std::vector<std::string> IslandThemeViewData::AllParticles() const {
    std::vector<std::string> names;
    for (const ParticleCommon particle : CommonParticles) names.push_back(Base::EnumName(particle));
    for (const ParticleUnique particle : UniqueParticles) names.push_back(Base::EnumName(particle));
    return names;
}

}  // namespace Skerrow::Game::Views
