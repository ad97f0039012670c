#pragma once

#include "base/Owner.h"
#include "ui/table/cards/CardLocation.h"

namespace Skerrow::Game::Views::Cards {

/// Flies every card to the location that it is given, in the way that suits the change.
class CardMovementManager : private Base::Owner {
public:
    CardMovementManager(Engine::Transform& boardParent, Engine::Pool<CardView>& pool, Engine::Camera& camera)
        : _boardParent(boardParent), _pool(pool), _camera(camera) {}

    /// Follows the views that are in the pool now, so it must come before the cards are generated.
    void Initialize();

private:
    void OnCardLocationChange(CardLocationInfo& source, const Location& oldLocation);

    Engine::Transform& _boardParent;
    Engine::Pool<CardView>& _pool;
    Engine::Camera& _camera;
};

}  // namespace Skerrow::Game::Views::Cards
