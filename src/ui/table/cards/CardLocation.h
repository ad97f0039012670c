#pragma once

#include "base/Enum.h"
#include "base/Event.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::Cards {

/// FlippedUp is the row in which a called throw is revealed; OpenedFieldPile is the last throw of a finished game.
NAMED_ENUM(CardLocation, None, Pile, Waste, PlayerHand, OpponentHand, Deck, FlippedUp, OpenedFieldPile);

namespace CardLocationUtils {

constexpr bool IsOnHand(CardLocation location) {
    return location == CardLocation::PlayerHand || location == CardLocation::OpponentHand;
}

constexpr bool IsOnDesk(CardLocation location) {
    return location != CardLocation::None && !IsOnHand(location);
}

}  // namespace CardLocationUtils

/// A card's place in the world, and what that place means.
struct Location {
    Engine::Vector3 Position;
    Engine::Quaternion Rotation;
    Cards::CardLocation CardLocation = Cards::CardLocation::None;
};

/// Where a card lies or is going, and all that it takes to fly it there.
class CardLocationInfo {
public:
    CardLocationInfo(Engine::Transform& transform, Game::CardShadowsView& shadows)
        : Transform(transform), CardShadowsView(shadows) {}

    const Cards::Location& Location() const { return _location; }
    void SetLocation(const Cards::Location& location);

    Engine::Transform& Transform;
    Game::CardShadowsView& CardShadowsView;
    Engine::OwnedTween Tween;
    /// Carries the location before; raised also when the new one is the same.
    Base::Event<CardLocationInfo&, const Cards::Location&> OnChange;

private:
    Cards::Location _location;
};

}  // namespace Skerrow::Game::Views::Cards
