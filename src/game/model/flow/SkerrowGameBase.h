#pragma once

#include <vector>

#include "base/Event.h"
#include "game/model/flow/ISkerrowGame.h"
#include "game/model/flow/MoveRequests.h"

namespace Skerrow::Game::Models {

/// The turn cycle that online and tutorial games share. Counts that exceed the cards at hand stop at those cards.
class SkerrowGameBase : public ISkerrowGame {
public:
    const PlayerList& Players() const override { return _players; }
    IPlayer* CurrentPlayer() const override;
    GameState State() const override { return _state; }

    void InitializeGame(CardList& cards, PlayerList players, const std::vector<int>& drawnCardsRaw,
                        const std::vector<int>& cardAmounts) override;
    void CardDrawCompleted() override;
    void LoadGame(const GameLoadParams& loadParams) override;

    void EndTurn(const SkerrowMove& move) override;
    void EndTurn(const PassMove& move) override;
    void EndTurn(ThrowCardMove move) override;

    void FinalizeTurn(const SkerrowMove& move) override;
    void FinalizeTurn(const PassMove& move) override;
    void FinalizeTurn(const ThrowCardMove& move) override;

protected:
    explicit SkerrowGameBase(SkerrowBoard& board) : _board(board) {}

    /// The index into Players of the player on turn.
    virtual int CurrentPlayerId() const = 0;
    virtual bool IsLocallyValidMove(const IMoveRequest& request);
    virtual void CheckGameOver() = 0;

    void EndGame() { _state = GameState::Over; }

private:
    void AttachPlayers(PlayerList players);
    void Shuffle(CardList& cards);
    std::vector<CardList> Deal(const std::vector<int>& drawnCardsRaw, const std::vector<int>& cardAmounts);
    void RestoreHands(const GameLoadParams& loadParams, CardList& unplaced);

    bool OnPlayerTurnPlayed(const MoveRequestPtr& request);
    bool IsValidPutDown(const PutDownCardsMoveRequest& request);

    void StartTurn();
    void HandOverTurn(IPlayer& mover, GameState nextState);
    bool IsLocalPlayer(const IPlayer& player) const;

    SkerrowBoard& _board;
    PlayerList _players;
    GameState _state = GameState::None;
    /// The server's answer only counts the cards of a put-down; these are the ones the local player chose.
    CardList _lastPutDownAttempt;
    std::vector<Base::Subscription> _playerSubscriptions;
};

}  // namespace Skerrow::Game::Models
