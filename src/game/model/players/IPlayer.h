#pragma once

#include "base/Event.h"
#include "game/model/cards/Rank.h"
#include "game/model/flow/GameState.h"

namespace Skerrow::Game::Models {

/// A player as the game sees it: a hand, and the hooks that tell the player what happens at the table.
class IPlayer {
public:
    virtual ~IPlayer() = default;

    /// The game listens here and sets the flag when it accepts the request.
    Base::Event<const MoveRequestPtr&, bool&> OnPlayerTurnPlayed;

    /// Hands a request to the game; false when it is refused or no game listens.
    virtual bool EndTurn(MoveRequestPtr moveRequest) = 0;

    virtual int CardAmount() const = 0;
    virtual void DrawCard(CardPtr card) = 0;
    /// Skips cards that are not in the hand.
    virtual void RemoveCards(const CardList& cards) = 0;
    /// Lists the hand's last card first, and stops when the hand is empty.
    virtual CardList GetAndRemoveLastCards(int amount) = 0;
    virtual void ClearCards() = 0;

    virtual void Turn(GameState gameState, int turnId) = 0;
    virtual void TurnEnded() = 0;

    /// Every player hears the outcome of a call; the loser takes the cards.
    virtual void SkerrowCallFailed(IPlayer& loser, const CardList& cards) = 0;
    virtual void SkerrowCallSucceeded(IPlayer& loser, const CardList& cards) = 0;

    // Called on the players whose turn it is not.
    virtual void OpponentTurn() {}
    virtual void OpponentTurnEnd(IPlayer& /*player*/) {}
    virtual void OpponentStartedRound(IPlayer& /*player*/, const CardList& /*cards*/, Rank /*cardRank*/) {}
    virtual void OpponentPutDownCard(IPlayer& /*player*/, const CardList& /*cards*/) {}
    virtual void OpponentPassed(IPlayer& /*player*/, const CardPtr& /*drawnCard*/) {}
};

}  // namespace Skerrow::Game::Models
