#pragma once

#include "base/Owner.h"
#include "ui/table/cards/CardLocation.h"
#include "ui/table/cards/WastePace.h"

namespace Skerrow::Game::Views::Cards {

/// Flies every card to the location that it is given, in the way that suits the change.
class CardMovementManager : private Base::Owner {
public:
    CardMovementManager(Engine::Transform& boardParent, Engine::Pool<CardView>& pool, Engine::Camera& camera,
                        const WastePace& wastePace)
        : _boardParent(boardParent), _pool(pool), _camera(camera), _wastePace(wastePace) {}

    /// Follows the views that are in the pool now, so it must come before the cards are generated.
    void Initialize();

private:
    void OnCardLocationChange(CardLocationInfo& source, const Location& oldLocation);

    Engine::Transform& _boardParent;
    Engine::Pool<CardView>& _pool;
    Engine::Camera& _camera;
    const WastePace& _wastePace;
};

}  // namespace Skerrow::Game::Views::Cards
