/*
 * Tests the rules without a server or a clock: a table gets a fixed or seeded deal, moves are
 * played on it, and its hands, piles and results are read back. A refused move gives an empty
 * result. The bot is tried in one situation with a forced answer and then against itself in a
 * thousand games, where it may make no illegal move and no card may get lost.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "localserver/Dice.h"
#include "localserver/rules/Bot.h"
#include "localserver/rules/Table.h"

namespace LocalServer {
namespace {

Cards AllCardsSorted(const Table& table) {
    Cards all;
    for (const Cards& cards : {table.Hand(0), table.Hand(1), table.Stock(), table.Pile(), table.Waste()}) {
        all.insert(all.end(), cards.begin(), cards.end());
    }
    std::ranges::sort(all);
    return all;
}

TEST(Table, RefusesIllegalMovesAndChangesNothing) {
    const Deal deal{.Hands = {Cards{101, 201, 301, 401, 102}, Cards{103, 104}}, .Stock = {108}, .FirstSeat = 0};
    const std::pair<const char*, Move> illegal[] = {
        {"no cards", Move::Throw({}, 1)},         {"five cards", Move::Throw({101, 201, 301, 401, 102}, 1)},
        {"not held", Move::Throw({101, 103}, 1)}, {"named twice", Move::Throw({101, 101}, 1)},
        {"rank too low", Move::Throw({101}, 0)},  {"rank too high", Move::Throw({101}, 9)},
        {"call on an empty pile", Move::Call()},
    };
    Table table(deal);
    for (const auto& [name, move] : illegal) EXPECT_FALSE(table.Play(0, move)) << name;
    EXPECT_FALSE(table.Play(1, Move::Pass())) << "out of turn";
    EXPECT_EQ(table.Hand(0), deal.Hands[0]);
    EXPECT_EQ(table.TurnId(), 1);

    ASSERT_TRUE(table.Play(0, Move::Throw({101}, 3)));
    // This would empty the hand, and 104 is not a 3. Elsewhere a bluff is allowed, as with 101
    // just before.
    EXPECT_FALSE(table.Play(1, Move::Throw({103, 104}, 3))) << "false last throw";
    ASSERT_TRUE(table.Play(1, Move::Throw({103}, 7)));
    EXPECT_EQ(table.Rank(), 3) << "the round keeps its rank";
}

TEST(Table, ACallJudgesOnlyTheLastThrow) {
    // Seat 0 bluffs with 101 as a 5, which no longer matters once seat 1 has thrown on top of it.
    // With 205 the last throw is true and the caller takes both cards; with 206 it is false and
    // seat 1 takes them.
    for (const auto& [last, winner] : {std::pair{205, 1}, std::pair{206, 0}}) {
        Table table({.Hands = {Cards{101, 102}, Cards{205, 206, 207}}, .Stock = {108}, .FirstSeat = 0});
        table.Play(0, Move::Throw({101}, 5));
        EXPECT_TRUE(table.Play(1, Move::Throw({last}, 5))->BluffStood);

        const MoveResult result = table.Play(0, Move::Call()).value();
        EXPECT_EQ(result.Disclosed, Cards{last});
        EXPECT_EQ(result.Taken, (Cards{101, last}));
        EXPECT_FALSE(result.BluffStood);
        EXPECT_EQ(table.SeatOnTurn(), winner);
        EXPECT_EQ(result.Taker, OtherSeat(winner));
        EXPECT_THAT(table.Hand(OtherSeat(winner)), testing::IsSupersetOf(result.Taken));
    }
}

TEST(Bot, CallsWhatCannotBeTrue) {
    Dice dice(1);
    // Two 4s are in hand and a third is in the pile, so only one is left and a throw of two cannot
    // be true.
    const SeatView view{.Hand = {104, 204, 107},
                        .OwnCardsInPile = {304},
                        .PileSize = 3,
                        .Rank = 4,
                        .LastThrowSize = 2,
                        .OpponentHandSize = 8};
    for (int attempt = 0; attempt < 50; ++attempt) EXPECT_EQ(ChooseBotMove(view, dice).Kind, Move::Type::Call);
}

TEST(Bot, AThousandSeededGamesEndLegallyWithEveryCardAccountedFor) {
    Cards deck;
    for (const int suit : {100, 200, 300, 400}) {
        for (int rank = 1; rank <= 8; ++rank) deck.push_back(suit + rank);
    }

    std::array<int, 2> wins{};
    int bluffs = 0;
    for (std::uint32_t seed = 0; seed < 1000; ++seed) {
        Dice dice(seed);
        Table table(CompleteDeal({}, dice));
        while (!table.IsOver()) {
            const int seat = table.SeatOnTurn();
            const auto result = table.Play(seat, ChooseBotMove(table.ViewFrom(seat), dice));
            ASSERT_TRUE(result) << "seed " << seed;
            // The deck is built in ascending order, so the sorted cards can be compared with it
            // directly. Checking after each move shows a lost or doubled card at the move that
            // caused it.
            ASSERT_EQ(AllCardsSorted(table), deck) << "seed " << seed;
            ASSERT_LT(table.TurnId(), 1000) << "seed " << seed;
            bluffs += result->BluffStood;
        }
        // A draw has no leader and counts for neither seat.
        if (table.Leader()) ++wins[*table.Leader()];
    }
    EXPECT_THAT(wins, testing::Each(testing::Gt(400)));
    EXPECT_GT(bluffs, 1000);
}

}  // namespace
}  // namespace LocalServer
