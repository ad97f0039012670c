#pragma once

#include "game/model/cards/CardBatch.h"
#include "game/model/cards/SkerrowCard.h"
#include "game/model/players/IPlayer.h"

namespace Skerrow::Game::Models {

/// A player that the table's views can follow through events.
class ReactivePlayer : public IPlayer {
public:
    Base::Event<GameState, int> OnTurn;
    /// The loser of the call and the pile.
    Base::Event<IPlayer&, const CardList&> OnSkerrowFailed;
    Base::Event<IPlayer&, const CardList&> OnSkerrowSucceeded;
    Base::Event<> OnTurnEnd;

    /// The hand, in the order in which the cards arrived.
    CardBatch<SkerrowCard> Cards;

    bool EndTurn(MoveRequestPtr moveRequest) final;

    int CardAmount() const final { return Cards.Count(); }
    void DrawCard(CardPtr card) override;
    void RemoveCards(const CardList& cards) override;
    CardList GetAndRemoveLastCards(int amount) final;
    void ClearCards() final;

    void Turn(GameState gameState, int turnId) override;
    void TurnEnded() override;
    void SkerrowCallFailed(IPlayer& loser, const CardList& cards) override;
    void SkerrowCallSucceeded(IPlayer& loser, const CardList& cards) override;

protected:
    ReactivePlayer() = default;
};

}  // namespace Skerrow::Game::Models
