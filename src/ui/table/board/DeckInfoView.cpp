/*
 * Keeps a label with the number of cards on top of the deck. During the opening deal it adds the
 * cards still owed to the hands to the model's deck count, and DecreaseInitial takes them off one
 * by one. Each change goes through Refresh, which sets place, text and visibility together.
 */
#include "ui/table/board/DeckInfoView.h"

#include "base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/model/cards/GameRules.h"
#include "game/model/cards/SkerrowBoard.h"
#include "game/model/table/TableData.h"
#include "ui/table/board/BoardView.h"
#include "ui/table/constants/TableConstants.h"
#include "ui/toolkit/layout/Billboard.h"

namespace Skerrow::Game::Views::Boards {

DeckInfoView::DeckInfoView(Engine::Handle<Engine::Text> amountText, Engine::Vector3 pivotPos)
    : _amountText(amountText), _pivot(Object().GetInChildren<Billboard>().Transform()), _pivotPos(pivotPos) {}

void DeckInfoView::Initialize(ReconnectData& reconnectData, SkerrowBoard& board, BoardView& boardView) {
    _board = &board;
    _deckTransform = boardView.DeckSlot();
    // A new game starts with both opening hands still to be dealt; after a reconnect nothing is
    // owed.
    _playersCardTotal = reconnectData.HasData ? 0 : 2 * GameRules::InitialHandCount;
    Follow(board.Deck.OnCardAdd, [this] { Refresh(); });
    Follow(board.Deck.OnCardRemove, [this] { Refresh(); });
    // A count of zero hides the label until the deck first changes.
    Refresh(0);
}

void DeckInfoView::Refresh() {
    // The pivot takes its given place only once no dealt card is outstanding.
    if (_playersCardTotal == 0) _pivot.SetLocalPosition(_pivotPos);
    Refresh(_board->Deck.Count() + _playersCardTotal);
}

void DeckInfoView::Refresh(int count) {
    // Matches the top card's height in BoardView: with 10 cards the last index is 9, and (9 + 1)
    // steps equal 10 steps.
    const Engine::Vector3 height{0, count * BoardViewConstants::YOffsetPerIndex, 0};
    Transform().SetPosition(_deckTransform->Position() + height).SetRotation(_deckTransform->Rotation());
    _amountText->SetText(Base::ToString(count));
    Object().SetActive(count > 0 && !_disabled);
}

void DeckInfoView::DecreaseInitial() {
    --_playersCardTotal;
    Refresh();
}

void DeckInfoView::OnReconnect() {
    _playersCardTotal = 0;
    Refresh();
}

void DeckInfoView::SetDisabled(bool disabled) {
    _disabled = disabled;
    // Visibility depends on the count as well, so enabling the label does not show it over an
    // empty deck.
    Refresh();
}

}  // namespace Skerrow::Game::Views::Boards
