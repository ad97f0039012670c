/*
 * Checks single cards, the two decks, the changes that a batch of cards announces, and the
 * decisions that players draw from their hands. Spades turns bare rank numbers into cards for the
 * batch and player tests. The table-driven tests build a fresh object for each row, so no row
 * depends on an earlier one. Expected cards are matched by pointer, so a hand is kept in a
 * variable where its cards are looked up later.
 */
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "base/Format.h"
#include "base/Owner.h"
#include "game/model/cards/CardUtility.h"
#include "game/model/cards/GameRules.h"
#include "game/model/players/MyPlayer.h"
#include "game/model/players/Opponent.h"

namespace Skerrow::Game {
namespace {

CardList Spades(const std::vector<int>& ranks) {
    CardList cards;
    for (const int rank : ranks) cards.push_back(std::make_shared<SkerrowCard>(Suit::Spades, static_cast<Rank>(rank)));
    return cards;
}

TEST(Cards, AWireValueSurvivesDecodingAndAnnouncesTheNewFace) {
    SkerrowCard card;
    int announcements = 0;
    const auto subscription = card.OnCardSet.Subscribe([&] { ++announcements; });

    // The hundreds give the suit and the rest the rank: 407 is suit 4, Hearts, and rank 7.
    NetworkUtils::SetCard(card, 407);
    EXPECT_EQ(card.Suit, Suit::Hearts);
    EXPECT_EQ(card.Rank, Rank::Seven);
    EXPECT_EQ(CardUtility::GetColor(card), CardColor::Red);

    // Even 0, 999 and -5 must come back unchanged. These four settings and the one above make five
    // announcements.
    for (const int value : {101, 0, 999, -5}) {
        NetworkUtils::SetCard(card, value);
        EXPECT_EQ(NetworkUtils::ToNetworkValue(card), value);
    }
    EXPECT_EQ(announcements, 5);
}

TEST(Cards, TheDecksHoldEachValueOnce) {
    const CardList deck = GameRules::GetFullGameDeck();
    std::set<int> values;
    for (const CardPtr& card : deck) values.insert(NetworkUtils::ToNetworkValue(*card));
    EXPECT_EQ(values.size(), 32u);
    // The game deck runs through the ranks of a suit first, the full deck through the suits of a
    // rank, hence 102 against 201 in second place.
    EXPECT_EQ(NetworkUtils::ToNetworkValue(*deck[1]), 102);
    EXPECT_EQ(NetworkUtils::ToNetworkValue(*deck.back()), 408);

    const CardList full = CardUtility::GetFullDeck<SkerrowCard>();
    ASSERT_EQ(full.size(), 52u);
    EXPECT_EQ(NetworkUtils::ToNetworkValue(*full[1]), 201);
    EXPECT_TRUE(CardUtility::Equals(*full[0], *deck[0]));
}

TEST(CardBatch, AnnouncesEveryChangeInOrder) {
    using Batch = CardBatch<SkerrowCard>;
    // Events read +rank@index for an add, -rank for a removal and rank@index for a move. Inserting
    // 4 at 1 into 1 2 3 announces the 4 first and then the cards pushed to 2 and 3. Clear removes
    // from the end, and Set announces nothing.
    const struct {
        void (*Change)(Batch&);
        std::string Events;
    } cases[] = {
        {[](Batch& batch) { batch.Add(Spades({4})[0]); }, "+4@3 "},
        {[](Batch& batch) { batch.Insert(1, Spades({4})[0]); }, "+4@1 2@2 3@3 "},
        {[](Batch& batch) { batch.RemoveAt(0); }, "-1 2@0 3@1 "},
        {[](Batch& batch) { batch.Remove(batch[1]); }, "-2 3@1 "},
        {[](Batch& batch) { batch.Remove(Spades({2})[0]); }, ""},
        {[](Batch& batch) { batch.Clear(); }, "-3 -2 -1 "},
        {[](Batch& batch) { batch.ChangeIndex(2, 0); }, "3@0 1@1 2@2 "},
        {[](Batch& batch) { batch.Swap(2, 0); }, "1@2 3@0 "},
        {[](Batch& batch) { batch.Set(0, Spades({4})[0]); }, ""},
    };
    for (const auto& [change, expected] : cases) {
        Batch batch;
        // Filled before the handlers are attached, so these three adds stay out of the events.
        batch.AddRange(Spades({1, 2, 3}));
        std::string events;
        const auto note = [&](const char* pattern, const CardPtr& card, int index) {
            events += Base::Format(pattern, GameRules::RankToString(card->Rank), index);
        };
        Base::Owner owner;
        owner.Follow(batch.OnCardAdd, [&](Batch&, CardPtr card, int index) { note("+{0}@{1} ", card, index); });
        owner.Follow(batch.OnCardRemove, [&](Batch&, CardPtr card) { note("-{0} ", card, 0); });
        owner.Follow(batch.OnCardIndexChange, [&](Batch&, CardPtr card, int index) { note("{0}@{1} ", card, index); });
        change(batch);
        EXPECT_EQ(events, expected);
    }
}

TEST(MyPlayer, KnowsWhenAnHonestPutDownWouldEndTheGame) {
    // Rank::None asks only whether the hand is all of one rank, which an empty hand passes; a
    // named claim needs at least one card.
    const struct {
        std::vector<int> Hand;
        Rank Claim;
        bool IsLast;
    } cases[] = {{{7, 7}, Rank::Seven, true}, {{7, 2}, Rank::Seven, false}, {{6, 6}, Rank::Seven, false},
                 {{6, 6}, Rank::None, true},  {{6, 7}, Rank::None, false},  {{}, Rank::None, true},
                 {{}, Rank::Ace, false}};
    for (const auto& [hand, claim, isLast] : cases) {
        MyPlayer player;
        player.Cards.AddRange(Spades(hand));
        EXPECT_EQ(player.IsLastMove(claim), isLast) << Base::Join(",", hand);
    }
}

TEST(Opponent, PicksCardsByTheirNeighbours) {
    Opponent opponent;
    EXPECT_TRUE(opponent.FindTheFirstGroupOfCards().empty());

    const CardList hand = Spades({1, 2, 2, 3, 4, 4});
    opponent.Cards.AddRange(hand);
    EXPECT_THAT(opponent.FindTheFirstGroupOfCards(), testing::ElementsAre(hand[1], hand[2]));
    // The 1 in front occurs once as well, yet the 3 is the one expected.
    EXPECT_EQ(opponent.FindTheFirstSingleCard(), hand[3]);

    opponent.OpponentPutDownCard(opponent, Spades({5, 5, 5}));
    EXPECT_THAT(opponent.CreateRandomToBeOpenedCards(), testing::ElementsAre(hand[0]));
}

}  // namespace
}  // namespace Skerrow::Game
