#pragma once

#include <functional>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "game/model/cards/Rank.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::Balloon {

/// A small card in the balloon, printed with the claimed rank.
class CardRepresentationView : public Engine::Component {
public:
    using Pool = Engine::Pool<CardRepresentationView>;

    static constexpr float FlightDuration = 1;
    static constexpr float DelayPerIndex = 0.1f;
    static constexpr float TargetScale = 0.8f;

    /// Uses the sprite on its object and the label under it.
    CardRepresentationView();
    void Initialize(Pool& pool) { _pool = &pool; }

    /// `Rank::None` leaves it blank. It is drawn over those of a lower index.
    void Bind(Rank rank, int index);
    /// Half its height, when it is upright and at its own size.
    float GetHeight() const { return _mainRenderer.LocalBounds().Extents.Y; }
    Engine::Transform& TextTransform() const;

    /// Leaves its parent for a point of the world, and from there goes back to the pool.
    void Fly(Engine::Vector3 target, std::function<void()> postAction = {});

private:
    Engine::SpriteRenderer& _mainRenderer;
    Engine::Text& _text;
    Pool* _pool = nullptr;
    int _currentIndex = 0;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views::Balloon
