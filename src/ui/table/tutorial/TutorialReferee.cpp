/*
 * Keeps the turn count, the current player and the running claim of a game for two, and makes the
 * moves of both sides. The player's moves arrive as requests, while the opponent's are made by
 * direct calls. Either way the turn state is advanced first and the finished move then goes to
 * `EndTurn`. A pass by the player takes `DrawAce` and then `FinishPass`, and a call needs
 * `PrepareCall` beforehand.
 */
#include "ui/table/tutorial/TutorialReferee.h"

#include "game/model/app/TutorialData.h"
#include "game/model/cards/SkerrowBoard.h"
#include "game/model/flow/ISkerrowGame.h"
#include "game/model/flow/MoveRequests.h"
#include "game/model/players/MyPlayer.h"
#include "game/model/players/Opponent.h"

namespace Skerrow::Game::Controllers::Tutorial {

namespace {

constexpr int AceOfClubs = 101;

}

TutorialReferee::TutorialReferee(TutorialData& tutorialData, ISkerrowGame& game, SkerrowBoard& board, MyPlayer& player,
                                 Opponent& opponent)
    : _tutorialData(tutorialData), _game(game), _board(board), _player(player), _opponent(opponent) {}

void TutorialReferee::Deal(CardList& cards, const std::vector<int>& hand) {
    const int count = static_cast<int>(hand.size());
    _game.InitializeGame(cards, {&_player, &_opponent}, hand, {count, count});
}

void TutorialReferee::OnMoveRequest(const IMoveRequest& request) {
    if (const auto* putDown = request.As<PutDownCardsMoveRequest>()) {
        PerformPreMoveOperations();
        // The request supplies the cards' number but not the claim, which must already be in
        // `CurrentCardRank`.
        _game.EndTurn(ThrowCardMove{.MoveId = request.MoveId,
                                    .Player = request.Player,
                                    .CardAmount = static_cast<int>(putDown->Cards.size()),
                                    .CardRank = _tutorialData.CurrentCardRank});
    } else if (request.As<SkerrowMoveRequest>() && _nextSkerrowInfo) {
        MakePreparedCall(request);
    } else if (request.As<PassMoveRequest>()) {
        PassAttempted = true;
    }
}

void TutorialReferee::OpponentThrowCard(int amount, Rank rank) {
    const Rank claim = rank == Rank::None ? _tutorialData.CurrentCardRank : rank;
    // Comes before the move is built, which thus carries the raised `TurnId`: 8 if it was 7.
    PerformPreMoveOperations();
    _game.EndTurn(
        ThrowCardMove{.MoveId = _tutorialData.TurnId, .Player = _opponent, .CardAmount = amount, .CardRank = claim});
    // Set only now, or the player's fan would see its last move coming and select the cards by itself.
    _tutorialData.CurrentCardRank = claim;
}

void TutorialReferee::OpponentPass() {
    PerformPreMoveOperations();
    _game.EndTurn(
        PassMove{.MoveId = _tutorialData.TurnId, .Player = _opponent, .ClearedPileAmount = _board.Pile.Count()});
}

void TutorialReferee::DrawAce() {
    // The ace stays listed in the deck, while another card leaves to keep the count right.
    const CardPtr ace = _board.Deck.First();
    // The deck's first card is turned into the ace and the last one is removed. The deck needs two
    // cards or more, for with one the ace itself would leave it.
    ace->SetCard(Rank::Ace, Suit::Clubs);
    _board.Deck.RemoveAt(_board.Deck.Count() - 1);
    _player.DrawCard(ace);
}

void TutorialReferee::FinishPass() {
    // Read before the counter is raised, so with a `TurnId` of 7 the player's pass carries 7 while
    // the game goes on with 8.
    const int moveId = _tutorialData.TurnId;
    PerformPreMoveOperations();
    _game.EndTurn(PassMove{
        .MoveId = moveId, .Player = _player, .DrawnCard = AceOfClubs, .ClearedPileAmount = _board.Pile.Count()});
    // The move has drawn a second card, which goes back before it is seen.
    _board.Deck.AddRange(_player.GetAndRemoveLastCards(1));
}

void TutorialReferee::ClearPile() {
    // Each card goes in ahead of the one before, so a pile of A, B, C ends up as C, B, A at the
    // front of the deck.
    for (const CardPtr& card : _board.Pile) _board.Deck.Insert(0, card);
    _board.Pile.Clear();
}

void TutorialReferee::PerformPreMoveOperations() {
    ++_tutorialData.TurnId;
    // The ids are 0 and 1, and the remainder makes them alternate.
    _tutorialData.CurrentPlayerId = (_tutorialData.CurrentPlayerId + 1) % 2;
}

void TutorialReferee::MakePreparedCall(const IMoveRequest& request) {
    // Taken out and cleared before the turn ends, so that one prepared outcome serves one call,
    // and one prepared while `EndTurn` runs is not lost.
    const SkerrowInfo outcome = std::move(*_nextSkerrowInfo);
    _nextSkerrowInfo.reset();

    // Who calls rightly opens the next round.
    if (outcome.IsClaimCorrect) {
        // The turn rises either way, but the player changes only after a wrong call. From turn 4
        // with player 0, a right call leads to turn 5 with player 0, and a wrong one to turn 5
        // with player 1.
        ++_tutorialData.TurnId;
    } else {
        PerformPreMoveOperations();
    }
    // The pile is counted while the move is being built, before `EndTurn` can change it.
    _game.EndTurn(SkerrowMove{.MoveId = request.MoveId,
                              .Player = request.Player,
                              .Cards = outcome.PileCards,
                              .DisclosedCards = outcome.DisclosedCards,
                              .Winner = outcome.Winner,
                              .IsClaimCorrect = outcome.IsClaimCorrect,
                              .TotalPileAmountBeforeCall = _board.Pile.Count()});
}

}  // namespace Skerrow::Game::Controllers::Tutorial
