#pragma once

#include <map>
#include <vector>

#include "base/Enum.h"
#include "ui/meta/themes/IThemeData.h"

namespace Skerrow::Game::Views {

NAMED_ENUM(ParticleCommon, Sun, Snowfall, LightFlecks);
NAMED_ENUM(ParticleUnique, Leafs, BeachWind, Seagulls, FireFlies, NorthernLights, Dust);

/// One of the islands' themes. It names its sprites by key, so that caching it keeps no pixels.
class IslandThemeViewData : public IThemeData {
public:
    using ImagesCallback = std::function<void(const std::vector<Engine::Sprite>&)>;

    IslandThemeViewData() { BackgroundViewportPosition = {0.5f, 0.5f}; }

    std::map<IslandThemeSprite, std::string> SpriteKeys;
    std::vector<std::string> AnimatedSpriteKeys;
    std::vector<ParticleCommon> CommonParticles;
    std::vector<ParticleUnique> UniqueParticles;

    void LoadSprite(IslandThemeSprite kind, const Base::Owner& owner, SpriteCallback callback) const override;
    /// The pictures of the theme's animation, in order; at once when there are none.
    void LoadAnimationImages(const Base::Owner& owner, ImagesCallback callback) const;
    /// By name, the common ones first.
    std::vector<std::string> AllParticles() const;
};

}  // namespace Skerrow::Game::Views
