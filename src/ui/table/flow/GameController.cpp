/*
 * Hands the game model its deck, players and hands, and schedules the return to the main menu.
 * Initialize starts a new game, or loads the running one when reconnect data is waiting; a later
 * connection with such data takes the same Reconnect path. Both paths get the deck from Cards(),
 * so it is generated once. The own player comes first in each pair passed to the game, and the
 * card amounts follow that order.
 */
#include "ui/table/flow/GameController.h"

#include "engine/di/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "game/model/app/SceneData.h"
#include "game/model/cards/GameRules.h"
#include "game/model/flow/ISkerrowGame.h"
#include "game/model/players/MyPlayer.h"
#include "game/model/players/Opponent.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/table/TableData.h"
#include "game/model/table/TurnData.h"
#include "game/model/user/MyUserData.h"

namespace Skerrow::Game::Controllers {

// Each call makes a new deck and fires the signal for it, so the controller keeps the result in
// _cards.
CardList GenerateCards(Engine::SignalBus& signalBus) {
    const CardList cards = GameRules::GetFullGameDeck();
    signalBus.Fire(GameCardsGeneratedSignal{cards});
    return cards;
}

GameController::GameController(ISkerrowGame& game, MyPlayer& player, Opponent& opponent, SceneData& sceneData,
                               ReconnectData& reconnectData, const CardData& cardData, const TurnData& turnData,
                               const MyUserData& userData, const OpponentData& opponentData,
                               Engine::SignalBus& signalBus)
    : _game(game),
      _player(player),
      _opponent(opponent),
      _sceneData(sceneData),
      _reconnectData(reconnectData),
      _cardData(cardData),
      _turnData(turnData),
      _userData(userData),
      _opponentData(opponentData),
      _signalBus(signalBus) {}

void GameController::Initialize() {
    if (_reconnectData.HasData) return Reconnect();

    const int handSize = static_cast<int>(_cardData.Cards.size());
    // Only the own cards are known here, and the opponent is given the same number: 7 cards make
    // {7, 7}.
    _game.InitializeGame(Cards(), {&_player, &_opponent}, _cardData.Cards, {handSize, handSize});
}

void GameController::OnConnectionStateChange(const ConnectionStateChangeSignal& signal) {
    // Both tests are needed: other states are reported here too, and a connection without waiting
    // data has no game to resume.
    if (signal.State == ConnectionState::Connected && _reconnectData.HasData) Reconnect();
}

void GameController::OnGameOver() {
    const auto leave = [this] { _sceneData.SwitchScene(SceneType::MainMenu); };
    // Unscaled, so the wait does not depend on the game's time scale. The call uses this object,
    // so Dispose has to kill it.
    _tween = Engine::Tweens::DelayedCall(GameEndReturnDuration, leave).Unscaled().Start(*this);
}

CardList& GameController::Cards() {
    // An empty list means that the deck has not been made yet.
    if (_cards.empty()) _cards = GenerateCards(_signalBus);
    return _cards;
}

void GameController::Reconnect() {
    _game.LoadGame({
        .Players = {&_player, &_opponent},
        .StockPileSize = _turnData.StockPileSize,
        .DiscardPileSize = _turnData.DiscardPileSize,
        .ThrownCardAmount = _turnData.ThrownCardAmount,
        .PlayerCardAmounts = {_turnData.CardAmountOf(_userData.UserId), _turnData.CardAmountOf(_opponentData.UserId)},
        .Hand = _reconnectData.Hand,
        .Cards = Cards(),
    });
    // The hand is marked as used only after LoadGame has taken it. The signal comes last, so
    // listeners that refresh themselves find the loaded game.
    _reconnectData.MarkDataRetrieved();
    _signalBus.Fire<ReconnectSignal>();
}

}  // namespace Skerrow::Game::Controllers
