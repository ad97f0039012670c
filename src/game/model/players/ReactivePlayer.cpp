/*
 * Keeps the hand and passes what happens at the table on as events. Moves go the other way:
 * EndTurn raises the request, and a listener answers through the flag.
 */
#include "game/model/players/ReactivePlayer.h"

namespace Skerrow::Game::Models {

bool ReactivePlayer::EndTurn(MoveRequestPtr moveRequest) {
    // Starts as false, so a request that nobody listens to counts as refused.
    bool accepted = false;
    OnPlayerTurnPlayed.Raise(moveRequest, accepted);
    return accepted;
}

void ReactivePlayer::DrawCard(CardPtr card) {
    Cards.Add(std::move(card));
}

void ReactivePlayer::RemoveCards(const CardList& cards) {
    for (const CardPtr& card : cards) Cards.Remove(card);
}

CardList ReactivePlayer::GetAndRemoveLastCards(int amount) {
    CardList taken;
    // A hand of A, B, C with an amount of 2 gives C, B and keeps A; an amount of zero or less
    // takes nothing.
    while (std::ssize(taken) < amount && !Cards.IsEmpty()) {
        taken.push_back(Cards.Last());
        Cards.RemoveAt(Cards.Count() - 1);
    }
    return taken;
}

void ReactivePlayer::ClearCards() {
    Cards.Clear();
}

void ReactivePlayer::Turn(GameState gameState, int turnId) {
    OnTurn.Raise(gameState, turnId);
}

void ReactivePlayer::TurnEnded() {
    OnTurnEnd.Raise();
}

void ReactivePlayer::SkerrowCallFailed(IPlayer& loser, const CardList& cards) {
    // Each player gets this call, so the loser is told by identity. The cards are added before the
    // event, so listeners see the hand with the pile in it.
    if (&loser == this) Cards.AddRange(cards);
    OnSkerrowFailed.Raise(loser, cards);
}

void ReactivePlayer::SkerrowCallSucceeded(IPlayer& loser, const CardList& cards) {
    if (&loser == this) Cards.AddRange(cards);
    OnSkerrowSucceeded.Raise(loser, cards);
}

}  // namespace Skerrow::Game::Models
