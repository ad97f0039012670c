#pragma once

#include <vector>

#include "base/Event.h"
#include "game/model/flow/GameState.h"
#include "game/model/flow/Moves.h"

namespace Skerrow::Game::Models {

/// The local player, then the opponent; neither is null.
using PlayerList = std::vector<IPlayer*>;

/// A running game as the server reports it after a reconnection.
struct GameLoadParams {
    PlayerList Players;
    int StockPileSize = 0;
    int DiscardPileSize = 0;
    int ThrownCardAmount = 0;
    std::vector<int> PlayerCardAmounts;
    /// The wire values of the local player's hand.
    std::vector<int> Hand;
    /// The card objects to place, normally a fresh deck.
    CardList Cards;
};

/// One card game as the client mirrors it: a decided move is first announced (EndTurn), then applied (FinalizeTurn).
class ISkerrowGame {
public:
    virtual ~ISkerrowGame() = default;

    Base::Event<> OnGameInitialized;
    /// One dealt hand for each player.
    Base::Event<const std::vector<CardList>&> OnInitialCardsDraw;
    Base::Event<IPlayer&, int> OnTurn;
    /// Raised before the event of the move's own kind.
    Base::Event<> OnMove;
    Base::Event<const SkerrowMove&> OnSkerrowMove;
    Base::Event<const PassMove&> OnPassMove;
    Base::Event<const ThrowCardMove&> OnThrowCardMove;
    Base::Event<InvalidMoveReason> OnInvalidMove;
    Base::Event<MoveRequestPtr> OnPlayerMoveRequest;

    /// Empty until a game is initialised or loaded.
    virtual const PlayerList& Players() const = 0;
    /// Null while there are no players.
    virtual IPlayer* CurrentPlayer() const = 0;
    virtual GameState State() const = 0;
    virtual Rank CurrentCardRank() const = 0;
    virtual int TurnId() const = 0;

    /// Shuffles `cards` and deals. The table then gives each dealt card to its player and calls CardDrawCompleted.
    virtual void InitializeGame(CardList& cards, PlayerList players, const std::vector<int>& drawnCardsRaw,
                                const std::vector<int>& cardAmounts) = 0;
    virtual void CardDrawCompleted() = 0;
    virtual void LoadGame(const GameLoadParams& loadParams) = 0;

    /// Announces a move. The turn data must already describe the next turn; a subscriber may finalise at once.
    virtual void EndTurn(const SkerrowMove& move) = 0;
    virtual void EndTurn(const PassMove& move) = 0;
    virtual void EndTurn(ThrowCardMove move) = 0;

    /// Applies an announced move to the hands and piles and starts the next turn.
    virtual void FinalizeTurn(const SkerrowMove& move) = 0;
    virtual void FinalizeTurn(const PassMove& move) = 0;
    virtual void FinalizeTurn(const ThrowCardMove& move) = 0;
};

}  // namespace Skerrow::Game::Models
