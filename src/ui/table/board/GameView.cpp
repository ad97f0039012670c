/*
 * Spreads the deal and the reveal of a called throw over time through one shared tween, whose
 * callbacks report back to the game. Each move handler first completes whatever still runs there,
 * so that the game hears of it before the new move is applied. A SkerrowMove then waits for a
 * delay before its turn is finalized, while a pass or a throw is finalized at once.
 */
#include "ui/table/board/GameView.h"

#include <algorithm>

#include "engine/di/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "game/model/cards/GameRules.h"
#include "game/model/cards/SkerrowBoard.h"
#include "game/model/flow/ISkerrowGame.h"
#include "game/model/players/IPlayer.h"
#include "game/model/signals/TableSignals.h"
#include "ui/table/board/BoardView.h"
#include "ui/table/constants/TableConstants.h"

namespace Skerrow::Game::Views::Boards {

using namespace GameViewConstants;
using Engine::Tweens::DelayedCall;

namespace {
constexpr float PauseBeforeDeal = 0.3f;
}

void GameView::OnInitialCardDraw(const GameInitialCardsDrawSignal& signal) {
    const PlayerList& players = _game.Players();
    Engine::Sequence deal;
    deal.AppendInterval(PauseBeforeDeal);
    // Goes round the table one card at a time. Hands of {a, b} and {c} are dealt as a, c, b: a
    // seat whose hand has run out is skipped and costs no delay.
    for (int round = 0; round < GameRules::InitialHandCount; ++round) {
        for (std::size_t seat = 0; seat < std::min(players.size(), signal.Cards.size()); ++seat) {
            const CardList& hand = signal.Cards[seat];
            if (round >= std::ssize(hand)) continue;
            // The card is captured by value, because the callback runs long after this handler has
            // returned.
            deal.Append(
                DelayedCall(DrawDelay, [this, card = hand[round], player = players[seat]] { Deal(card, *player); }));
        }
    }
    _tween = std::move(deal).OnComplete([this] { _game.CardDrawCompleted(); }).Start(*this);
}

void GameView::Deal(const CardPtr& card, IPlayer& player) {
    player.DrawCard(card);
    _signalBus.Fire(InitialCardDrawSignal{card, player});
}

void GameView::OnSkerrowGameMove(const GameMoveSignal<SkerrowMove>& signal) {
    // Must come before the new delay takes over _tween, or the callbacks still due from the deal
    // or the last reveal could be lost.
    CatchUp();
    int index = 0;
    for (const CardPtr& card : _board.LastPlayedCards) {
        _boardView.SetCardLocation(CardLocation::FlippedUp, card, index++);
    }
    _tween =
        DelayedCall(SkerrowMovePreTurnDelay, [this, move = signal.Move] { _game.FinalizeTurn(move); }).Start(*this);
}

void GameView::OnPassGameMove(const GameMoveSignal<PassMove>& signal) {
    CatchUp();
    _game.FinalizeTurn(signal.Move);
}

void GameView::OnThrowCardGameMove(const GameMoveSignal<ThrowCardMove>& signal) {
    CatchUp();
    _game.FinalizeTurn(signal.Move);
}

void GameView::OnGameOver() {
    // The server never names these cards, but a throw that ends the game has to be truthful.
    for (const CardPtr& card : _board.LastPlayedCards) {
        // The index in the pile gives each card its place, so the cards of the throw keep their
        // order from the pile.
        _boardView.SetCardLocation(CardLocation::OpenedFieldPile, card, _board.Pile.IndexOf(card));
        card->SetCard(_game.CurrentCardRank(), Suit::Hearts);
    }
}

}  // namespace Skerrow::Game::Views::Boards
