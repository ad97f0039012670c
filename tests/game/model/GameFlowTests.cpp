/*
 * Plays whole and broken games through OnlineGame and checks the hands, piles, state and signals
 * along the way. Ask sends a player's request, which is only checked and signalled; the cards move
 * later, when game.EndTurn brings the server's answer. That answer raises a move signal, and the
 * fixture's handler calls FinalizeTurn from inside it. NextTurn fills the shared TurnData before
 * the answer, since the game reads the new turn, claim and stock from there. Counts then accounts
 * for all 32 cards.
 */
#include <ranges>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/Format.h"
#include "engine/di/SignalBus.h"
#include "game/model/adapters/SignalsAdapters.h"
#include "game/model/cards/GameRules.h"
#include "game/model/cards/SkerrowBoard.h"
#include "game/model/flow/OnlineGame.h"
#include "game/model/players/MyPlayer.h"
#include "game/model/players/Opponent.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/table/TimerData.h"
#include "game/model/table/TurnData.h"
#include "game/model/user/UserData.h"

namespace Skerrow::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class Cards>
std::vector<int> Values(const Cards& cards) {
    std::vector<int> values;
    for (const CardPtr& card : cards) values.push_back(NetworkUtils::ToNetworkValue(*card));
    return values;
}

/// An online game with a stand-in for the table, which deals and finalises inside the signals.
class GameFlow : public testing::Test, private Base::Owner {
protected:
    GameFlow() {
        opponentData.UserId = 5'000'000'002;
        On<GameInitializedSignal>([this](const auto&) { Note("initialized"); });
        On<GameMoveSignal<>>([this](const auto&) { Note("move"); });
        On<GameInvalidMoveSignal>([this](const auto& signal) { Note(Base::ToString(signal.Reason)); });
        On<PlayerMoveRequestSignal>([this](const auto&) { Note("request"); });
        On<GameTurnSignal>([this](const auto& signal) {
            Note(Base::Format("turn {0} {1}", signal.TurnId, &signal.Player == &me ? "mine" : "theirs"));
        });
        On<GameInitialCardsDrawSignal>([this](const auto& signal) {
            me.Cards.AddRange(signal.Cards[0]);
            opponent.Cards.AddRange(signal.Cards[1]);
        });
        // Finalising inside the signal means that the cards have moved by the time game.EndTurn
        // returns, so a test can look at once.
        const auto finalize = [this](const auto& signal) { game.FinalizeTurn(signal.Move); };
        On<GameMoveSignal<ThrowCardMove>>(finalize);
        On<GameMoveSignal<PassMove>>(finalize);
        On<GameMoveSignal<SkerrowMove>>(finalize);
    }

    template <class Signal>
    void On(auto handler) {
        bus.Declare<Signal>();
        Keep(bus.Subscribe<Signal>(handler));
    }

    void Note(std::string event) { _events.push_back(std::move(event)); }
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    // Moves the turn data on by one without telling the game. The default stock of 12 is what 32
    // cards leave after two hands of ten.
    void NextTurn(const IPlayer& owner, Rank claim = Rank::None, int stock = 12) {
        turn.Fill(turn.TurnId + 1, &owner == &opponent ? opponentData.UserId : 1, stock, 0, {}, {}, 0, claim);
    }

    // Only my hand has known values; for the opponent a count is enough. Without amounts, both
    // hands get as many cards as mine has values.
    void Deal(const std::vector<int>& hand, std::vector<int> amounts = {}) {
        if (amounts.empty()) amounts.assign(2, static_cast<int>(hand.size()));
        NextTurn(me);
        game.InitializeGame(deck, {&me, &opponent}, hand, amounts);
        game.CardDrawCompleted();
    }

    void Resume(int stock, int pile, int thrown, std::vector<int> amounts, std::vector<int> hand) {
        game.LoadGame({{&me, &opponent}, stock, pile, thrown, std::move(amounts), std::move(hand), deck});
    }

    // Returns the very cards in hand, in the order of the indices, so it must run before they
    // leave it.
    CardList Pick(const std::vector<int>& indices) const {
        CardList cards;
        for (const int index : indices) cards.push_back(me.Cards[index]);
        return cards;
    }

    template <class Request, class... Arguments>
    bool Ask(IPlayer& player, Arguments... arguments) {
        return player.EndTurn(std::make_shared<Request>(game.TurnId(), player, arguments...));
    }

    /// The sizes of my hand, the opponent's, the stock, the pile and the waste, which must hold each card once.
    std::vector<int> Counts() const {
        std::vector<int> counts;
        // A set of pointers would hide a card lying in two places; the multiset makes it fail the
        // comparison.
        std::multiset<CardPtr> placed;
        for (const auto* batch : {&me.Cards, &opponent.Cards, &board.Deck, &board.Pile, &board.Waste}) {
            counts.push_back(batch->Count());
            placed.insert(batch->begin(), batch->end());
        }
        EXPECT_EQ(placed, std::multiset(deck.begin(), deck.end()));
        EXPECT_EQ(placed.size(), 32u);
        return counts;
    }

    const std::vector<int> fullHand{101, 102, 103, 104, 105, 201, 202, 203, 307, 407};
    Engine::SignalBus bus;
    SkerrowBoard board;
    TurnData turn;
    OpponentData opponentData;
    OnlineGame game{board, turn, opponentData};
    GameSignalsAdapter adapter{bus, game};
    MyPlayer me;
    Opponent opponent;
    CardList deck = GameRules::GetFullGameDeck();

private:
    std::vector<std::string> _events;
};

TEST_F(GameFlow, IsDealtPlayedResumedAndEnded) {
    Deal(fullHand);
    EXPECT_THAT(TakeEvents(), ElementsAre("initialized", "turn 1 mine"));
    EXPECT_EQ(Values(me.Cards), fullHand);
    // Dealing takes from the end of the deck and writes my values on the cards: the last one was
    // 408 and now reads 101.
    EXPECT_EQ(me.Cards[0], deck.back());
    EXPECT_THAT(Counts(), ElementsAre(10, 10, 12, 0, 0));

    // My put-down removes the very cards that I chose.
    ASSERT_TRUE(Ask<StartRoundMoveRequest>(me, Pick({8, 1}), Rank::Seven));
    NextTurn(opponent, Rank::Seven);
    game.EndTurn(ThrowCardMove{1, me, 2, Rank::Seven});
    EXPECT_THAT(TakeEvents(), ElementsAre("request", "move", "turn 2 theirs"));
    EXPECT_THAT(Values(board.Pile), ElementsAre(307, 102));
    EXPECT_EQ(game.State(), GameState::MidRound);
    EXPECT_EQ(opponent.CurrentRank, Rank::Seven);

    // The opponent's comes from the end of the hand.
    const CardList theirs = opponent.Cards.Items();
    NextTurn(me, Rank::Seven);
    game.EndTurn(ThrowCardMove{2, opponent, 2, Rank::Seven});
    EXPECT_THAT(board.LastPlayedCards, ElementsAre(theirs[9], theirs[8]));
    EXPECT_THAT(Counts(), ElementsAre(8, 8, 12, 4, 0));

    // I call and am right: the opponent takes the pile, of which I am shown the last throw alone.
    ASSERT_TRUE(Ask<SkerrowMoveRequest>(me));
    NextTurn(me);
    game.EndTurn(SkerrowMove{3, me, {0, 0, 401, 402}, {401, 402}, me, true, 4});
    EXPECT_THAT(Values(opponent.Cards.Items() | std::views::drop(8)), ElementsAre(307, 102, 401, 402));
    EXPECT_THAT(board.LastPlayedCards, IsEmpty());
    EXPECT_EQ(game.State(), GameState::RoundStart);
    EXPECT_THAT(Counts(), ElementsAre(8, 12, 12, 0, 0));

    // After a reconnection the round is running, and my pass sweeps it away.
    NextTurn(me, Rank::Two);
    // The cards not mentioned go to the waste: 32 - 11 - 3 - 2 - 9 = 7. Of the pile's three cards,
    // the last two are the latest throw.
    Resume(11, 3, 2, {2, 9}, {102, 202});
    EXPECT_THAT(board.LastPlayedCards, ElementsAre(board.Pile[1], board.Pile[2]));
    EXPECT_EQ(game.State(), GameState::MidRound);
    EXPECT_THAT(Counts(), ElementsAre(2, 9, 11, 3, 7));

    TakeEvents();
    ASSERT_TRUE(Ask<PassMoveRequest>(me));
    NextTurn(me);
    game.EndTurn(PassMove{5, me, 302, 3});
    EXPECT_THAT(TakeEvents(), ElementsAre("request", "move", "turn 6 mine"));
    EXPECT_THAT(Values(me.Cards), ElementsAre(102, 202, 302));
    EXPECT_THAT(Counts(), ElementsAre(3, 9, 10, 0, 10));

    // My last cards end the game: no turn follows, and nothing more is accepted.
    ASSERT_TRUE(Ask<StartRoundMoveRequest>(me, me.Cards.Items(), Rank::Two));
    // The new turn is filled in as usual, but my empty hand ends the game before it is announced.
    NextTurn(opponent, Rank::Two);
    game.EndTurn(ThrowCardMove{6, me, 3, Rank::Two});
    EXPECT_FALSE(Ask<PassMoveRequest>(opponent));
    EXPECT_THAT(TakeEvents(), ElementsAre("request", "move"));
    EXPECT_EQ(game.State(), GameState::Over);
    EXPECT_THAT(Counts(), ElementsAre(0, 9, 10, 3, 10));
}

TEST_F(GameFlow, AWrongCallGivesThePileToTheCaller) {
    NextTurn(me, Rank::Ace);
    Resume(12, 2, 2, {1, 8}, {108});
    NextTurn(opponent);
    // Both cards are the claimed aces, so the call fails and my one card becomes three.
    game.EndTurn(SkerrowMove{1, me, {101, 201}, {101, 201}, opponent, false, 2});
    EXPECT_THAT(Values(me.Cards), ElementsAre(108, 101, 201));
    EXPECT_EQ(opponent.CardAmount(), 8);
}

TEST_F(GameFlow, EndsWhenTheServerSaysThatTheStockIsEmpty) {
    Deal(fullHand);
    // The board still has cards to draw; the stock of 0 in the turn data decides.
    NextTurn(opponent, Rank::None, 0);
    game.EndTurn(PassMove{1, me, 408});
    EXPECT_EQ(game.State(), GameState::Over);
}

TEST_F(GameFlow, TheOpponentsDrawnCardStaysTheFaceDownOneFromTheStock) {
    Deal(fullHand);
    NextTurn(opponent);
    game.EndTurn(PassMove{1, me, 408});
    // Noted before the pass, to show that this very card is drawn. The 0 in the move means that no
    // value is known.
    const CardPtr drawn = board.Deck.Last();
    const int standIn = NetworkUtils::ToNetworkValue(*drawn);
    NextTurn(me);
    game.EndTurn(PassMove{2, opponent, 0});
    EXPECT_EQ(opponent.Cards.Last(), drawn);
    EXPECT_EQ(NetworkUtils::ToNetworkValue(*drawn), standIn) << "no value was given, so none may be made up";
    EXPECT_EQ(Values(me.Cards).back(), 408);
}

TEST_F(GameFlow, RefusesSilentlyWhatTheRulesForbid) {
    EXPECT_FALSE(Ask<PassMoveRequest>(me));
    Deal(fullHand);
    TakeEvents();

    // Putting down needs a running round, a throw may hold at most four cards, and the opponent
    // cannot move in my turn.
    EXPECT_FALSE(Ask<PutDownCardsMoveRequest>(me, Pick({0})));
    EXPECT_FALSE(Ask<StartRoundMoveRequest>(me, Pick({0, 1, 2, 3, 4}), Rank::Ace));
    EXPECT_FALSE(Ask<PassMoveRequest>(opponent));
    EXPECT_THAT(TakeEvents(), IsEmpty());

    EXPECT_TRUE(Ask<StartRoundMoveRequest>(me, Pick({0, 1, 2, 3}), Rank::Ace));
    // An accepted request does not end the turn, so several can be asked in a row; an empty choice
    // and a call on an empty pile pass too.
    EXPECT_TRUE(Ask<StartRoundMoveRequest>(me, CardList(), Rank::Ace));
    EXPECT_TRUE(Ask<SkerrowMoveRequest>(me));
}

TEST_F(GameFlow, TellsThePlayerThatTheLastClaimMustBeTrue) {
    Deal({107, 207, 102});
    TakeEvents();
    EXPECT_FALSE(Ask<StartRoundMoveRequest>(me, Pick({0, 1, 2}), Rank::Seven));
    EXPECT_THAT(TakeEvents(), ElementsAre("LastMoveIsSkerrow"));
    // One card stays in hand, so this is not the last move and the 102 may be passed off as a
    // seven.
    EXPECT_TRUE(Ask<StartRoundMoveRequest>(me, Pick({0, 2}), Rank::Seven));

    // In a running round it is the round's claim that counts.
    NextTurn(me, Rank::Two);
    Resume(12, 1, 1, {2, 5}, {107, 207});
    // This request names no rank, so the sevens are held against the turn's Two; changing the turn
    // data alone turns the answer.
    EXPECT_FALSE(Ask<PutDownCardsMoveRequest>(me, Pick({0, 1})));
    turn.DeclaredRank = Rank::Seven;
    EXPECT_TRUE(Ask<PutDownCardsMoveRequest>(me, Pick({0, 1})));
}

TEST_F(GameFlow, CountsThatDisagreeWithThePilesLoseNoCard) {
    // 12 is cut to 10 and -3 to 0, which leaves 32 - 10 = 22 in the stock.
    Deal({101}, {12, -3});
    EXPECT_THAT(Counts(), ElementsAre(10, 0, 22, 0, 0));

    Resume(-1, 4, 9, {20, 20, 20}, {101});
    EXPECT_EQ(board.LastPlayedCards.size(), 4u);
    EXPECT_THAT(Counts(), ElementsAre(20, 8, 0, 4, 0));

    // With no stock the pass draws nothing but still sweeps the 4 to the waste, and a throw of -2
    // throws none.
    game.EndTurn(PassMove{1, me, 101});
    game.EndTurn(ThrowCardMove{2, opponent, -2});
    EXPECT_THAT(Counts(), ElementsAre(20, 8, 0, 0, 4));

    // Throwing 99 puts down the 8 that the opponent has; they all come to me, 20 + 8 = 28, and the
    // spare values are ignored.
    game.EndTurn(ThrowCardMove{3, opponent, 99});
    const std::vector<int> tooMany(40, 101);
    game.EndTurn(SkerrowMove{4, me, tooMany, tooMany, opponent});
    EXPECT_THAT(Counts(), ElementsAre(28, 0, 0, 0, 4));
}

TEST_F(GameFlow, APutDownAnsweredAfterAResumeCountsItsCardsAnew) {
    Deal(fullHand);
    ASSERT_TRUE(Ask<StartRoundMoveRequest>(me, Pick({0, 1, 2, 3}), Rank::Ace));
    // The reload replaces the hand that the four chosen cards came from, so the answer's count of
    // 1 must be taken from the new hand.
    Resume(12, 0, 0, {1, 19}, {101});
    game.EndTurn(ThrowCardMove{1, me, 1, Rank::Ace});
    EXPECT_THAT(Counts(), ElementsAre(0, 19, 12, 1, 0));
}

TEST(TimerData, GivesTheShareThatIsLeft) {
    TimerData timer;
    EXPECT_EQ(timer.RemainingTimeNormalized(), 0.0f);
    timer.StartTimer(Base::TimeSpan::FromSeconds(20), Base::TimeSpan::FromSeconds(15));
    EXPECT_EQ(timer.RemainingTimeNormalized(), 1.0f);
    // (20 - 14) / 15 = 0.4. The share is held between 0 and 1, since 20 / 15 would exceed 1 at the
    // start, and running out leaves the timer active.
    timer.Tick(Base::TimeSpan::FromSeconds(14));
    EXPECT_FLOAT_EQ(timer.RemainingTimeNormalized(), 0.4f);
    timer.Tick(Base::TimeSpan::FromSeconds(10));
    EXPECT_EQ(timer.RemainingTimeNormalized(), 0.0f);
    EXPECT_TRUE(timer.Active());
}

}  // namespace
}  // namespace Skerrow::Game
