/*
 * Mirrors the opponent's hand as a fan with one element for each card that has a view. The hand's
 * add and remove events change the list, and the list gives each element its slot, which the
 * element passes on to its card view. Initialize must run first, since it supplies the hand and
 * the views.
 */
#include "ui/table/hand/OpponentView.h"

#include "game/model/players/Opponent.h"
#include "ui/table/cards/CardView.h"
#include "ui/table/cards/CardViewsData.h"
#include "ui/table/constants/TableConstants.h"

namespace Skerrow::Game::Views::Players {

void OpponentView::CardElement::SetRadialPlacement(const PositionAnglePair& slot, int index, int /*totalCount*/) {
    const Engine::Vector3 depth{0, 0, index * OpponentViewConstants::ZOffsetPerIndex};
    // The depth step is turned with the slot, and the result is kept so that GetCardTarget can
    // report it.
    Target = {slot.Position + slot.Rotation * depth, slot.Rotation};
    View.SetCardLocation(Target.Position, Target.Rotation, CardLocation::OpponentHand);
}

void OpponentView::Initialize(Opponent& opponent, CardViewsData& cardViewsData) {
    _opponent = &opponent;
    _cardViewsData = &cardViewsData;
    RefreshRadialPlacer();

    Follow(opponent.Cards.OnCardAdd, [this](auto&, const CardPtr& card, int) { OnCardAdd(card); });
    Follow(opponent.Cards.OnCardRemove, [this](auto&, const CardPtr& card) { OnCardRemove(card); });
}

IPlayer& OpponentView::Player() const {
    return *_opponent;
}

CardBatch<SkerrowCard>& OpponentView::Cards() const {
    return _opponent->Cards;
}

void OpponentView::RefreshRadialPlacer() {
    RadialPlacer() = _shape.PlacerAt(Transform());
    _radiallyPlacedList.Refresh();
}

void OpponentView::OnCardAdd(const CardPtr& card) {
    if (CardView* view = _cardViewsData->TryGetView(card)) {
        _radiallyPlacedList.Add(std::make_unique<CardElement>(CardElement{*view}));
    }
}

void OpponentView::OnCardRemove(const CardPtr& card) {
    for (int index = 0; index < _radiallyPlacedList.Count(); ++index) {
        // Matches the card through the element's own view, and returns at once because the removal
        // shifts the later indices. A card that was added without a view is simply not found.
        if (_radiallyPlacedList[index]->View.Card() == card) return _radiallyPlacedList.RemoveAt(index);
    }
}

}  // namespace Skerrow::Game::Views::Players
