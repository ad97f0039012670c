/*
 * Maps a card's location and index to a position and rotation on the table and passes them to the
 * card's view. Initialize subscribes to the deck, the pile and the waste, so their cards are
 * placed as the model changes. The opened locations have anchors too, but no subscription here;
 * their cards are placed through the public methods.
 */
#include "ui/table/board/BoardView.h"

#include "game/model/cards/SkerrowBoard.h"
#include "ui/table/cards/CardView.h"
#include "ui/table/cards/CardViewsData.h"
#include "ui/table/constants/TableConstants.h"

namespace Skerrow::Game::Views::Boards {

using namespace BoardViewConstants;
using Engine::Vector3;

void BoardView::Initialize(SkerrowBoard& board, CardViewsData& cardViewsData) {
    _board = &board;
    _cardViewsData = &cardViewsData;
    FollowBatch(board.Deck, CardLocation::Deck);
    FollowBatch(board.Pile, CardLocation::Pile);
    FollowBatch(board.Waste, CardLocation::Waste);
}

void BoardView::FollowBatch(CardBatch<SkerrowCard>& batch, CardLocation location) {
    // One handler serves both signals, so a card whose index shifts is moved to its new height
    // just as a new one is placed.
    const auto place = [this, location](auto&, const CardPtr& card, int index) {
        SetCardLocation(location, card, index);
    };
    Follow(batch.OnCardAdd, place);
    Follow(batch.OnCardIndexChange, place);
}

Engine::Transform* BoardView::GetSlotTransform(CardLocation location) const {
    switch (location) {
        case CardLocation::Deck: return _anchors.Deck.Get();
        case CardLocation::Waste: return _anchors.DiscardPile.Get();
        case CardLocation::Pile: return _anchors.FieldPile.Get();
        case CardLocation::FlippedUp: return _anchors.OpenedPile.Get();
        case CardLocation::OpenedFieldPile: return _anchors.OpenedFieldPile.Get();
        default: return nullptr;
    }
}

std::optional<Location> BoardView::GetCardLocationTranslation(CardLocation location, int index) const {
    const Engine::Transform* anchor = GetSlotTransform(location);
    if (!anchor) return std::nullopt;

    // Index 0 already lies one step above the anchor, and each further card one step higher.
    Vector3 position = anchor->Position() + Vector3::Up * ((index + 1) * YOffsetPerIndex);
    if (location == CardLocation::FlippedUp) {
        // Centres the row on the anchor: with 3 cards the middle is 1 and the offsets are -1, 0
        // and 1 steps; with 4 it is 1.5. The signed size keeps the subtraction from wrapping round
        // when there are no cards.
        const float middle = (std::ssize(_board->LastPlayedCards) - 1) / 2.0f;
        position += anchor->Right() * ((index - middle) * OpenedCardXOffset);
    }
    return Location{position, anchor->Rotation(), location};
}

void BoardView::SetCardLocation(CardLocation location, const CardPtr& card, int index) const {
    const std::optional<Location> place = GetCardLocationTranslation(location, index);
    CardView* view = _cardViewsData->TryGetView(card);
    // A location without an anchor or a card without a view is passed over silently.
    if (place && view) view->SetCardLocation(place->Position, place->Rotation, location);
}

Vector3 BoardView::GetPileCardExtents() const {
    const CardView* view = _cardViewsData->TryGetView(_board->Pile.First());
    // These are world bounds, so the result depends on how the card is turned at the moment.
    return view ? view->Renderer().WorldBounds().Extents : Vector3::Zero;
}

}  // namespace Skerrow::Game::Views::Boards
