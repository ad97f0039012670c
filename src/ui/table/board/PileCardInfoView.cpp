/*
 * Keeps the number over the pile in step with its count, refreshing whenever a card is added or
 * removed. Each refresh kills the pending show and may start another, so a new number appears only
 * after the count has rested for the delay. An empty pile or a disabled view hides the number at
 * once.
 */
#include "ui/table/board/PileCardInfoView.h"

#include "base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/model/cards/SkerrowBoard.h"
#include "ui/table/board/BoardView.h"

namespace Skerrow::Game::Views::Boards {

namespace {
constexpr float RefreshDelay = 0.5f;
}

void PileCardInfoView::Initialize(BoardView& boardView, SkerrowBoard& board) {
    _boardView = boardView;
    _board = &board;
    Follow(board.Pile.OnCardAdd, [this] { Refresh(); });
    Follow(board.Pile.OnCardRemove, [this] { Refresh(); });
    Refresh();
}

void PileCardInfoView::Refresh() {
    _refreshTween.Kill();
    const int count = _board->Pile.Count();
    if (count == 0 || Disabled) {
        Object().SetActive(false);
        // Without this, a count going 3, 0, 3 would match the last one shown and the number would
        // stay hidden.
        _lastShownPileAmount.reset();
    } else if (count != _lastShownPileAmount) {
        _refreshTween = Engine::Tweens::DelayedCall(RefreshDelay, [this, count] { Show(count); }).Start(*this);
    }
}

void PileCardInfoView::OnGameOver() {
    Disabled = true;
    Refresh();
}

void PileCardInfoView::Show(int count) {
    Object().SetActive(true);
    _amountText->SetText(Base::ToString(count));
    // Indices start at zero, so count - 1 is the place of the top card.
    Transform().SetPosition(_boardView->GetCardLocationTranslation(CardLocation::Pile, count - 1).value().Position);
    _lastShownPileAmount = count;
}

}  // namespace Skerrow::Game::Views::Boards
