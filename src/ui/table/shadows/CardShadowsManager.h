#pragma once

#include <array>
#include <vector>

#include "ui/table/shadows/CardShadowView.h"

namespace Skerrow::Game::Views::Shadows {

/// Projects the shadow of every flying card along the light onto the table.
class CardShadowsManager {
public:
    static constexpr Engine::Plane Plane{Engine::Vector3::Up, {0, 0.1f, 0}};

    CardShadowsManager(Engine::Pool<CardView>& pool, const MainLight& light);

    /// Takes the views that are in the pool now, so it must come before the cards are generated.
    void Initialize();
    void Tick();

private:
    void Project(ShadowInfo& shadow) const;

    Engine::Pool<CardView>& _pool;
    Engine::Vector3 _lightDirection;
    std::vector<ShadowInfo*> _shadowInfos;
    /// All shadows have the same mesh: these are its outline, and its vertices as shares of that.
    std::array<Engine::Vector3, 4> _corners;
    std::vector<Engine::Vector2> _points;
};

}  // namespace Skerrow::Game::Views::Shadows
