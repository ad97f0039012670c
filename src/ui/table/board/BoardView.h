#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/model/cards/CardBatch.h"
#include "ui/table/cards/CardLocation.h"

namespace Skerrow::Game::Views::Boards {

/// The fixed places of the table. It sends each card that joins the deck, the pile or the waste to its own.
class BoardView : public Engine::Component {
public:
    /// Each is turned as the cards on it are.
    struct Anchors {
        Engine::Handle<Engine::Transform> Deck;
        Engine::Handle<Engine::Transform> DiscardPile;
        Engine::Handle<Engine::Transform> FieldPile;
        Engine::Handle<Engine::Transform> OpenedPile;
        Engine::Handle<Engine::Transform> OpenedFieldPile;
    };

    explicit BoardView(Anchors anchors) : _anchors(std::move(anchors)) {}
    void Initialize(SkerrowBoard& board, CardViewsData& cardViewsData);

    /// Null for the hands, which place their cards themselves.
    Engine::Transform* GetSlotTransform(CardLocation location) const;
    Engine::Transform& DeckSlot() const { return *_anchors.Deck; }
    Engine::Transform& PileSlot() const { return *_anchors.FieldPile; }

    /// The place of the card with that index, where the location has an anchor.
    std::optional<Location> GetCardLocationTranslation(CardLocation location, int index) const;
    void SetCardLocation(CardLocation location, const CardPtr& card, int index) const;

    /// Half the size of the box around the pile's first card; zero without one.
    Engine::Vector3 GetPileCardExtents() const;

private:
    void FollowBatch(CardBatch<SkerrowCard>& batch, CardLocation location);

    Anchors _anchors;
    SkerrowBoard* _board = nullptr;
    CardViewsData* _cardViewsData = nullptr;
};

}  // namespace Skerrow::Game::Views::Boards
