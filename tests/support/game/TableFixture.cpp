/*
 * Plays a scripted card game through the screen and compares what is shown with the server's
 * table. The script is laid down before the game starts; after that the player moves by taps and
 * the bot by moves queued for it, and each waits for the game's own signal that a move was made.
 * The player's moves first wait for the cards to lie still, since a tap aims at a point on the
 * screen. Cards are matched between client objects and server numbers by their wire values.
 */
#include "support/game/TableFixture.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "base/Exception.h"
#include "engine/ui/Text.h"
#include "game/model/user/MyUserData.h"
#include "ui/table/cards/CardViewsData.h"

namespace Testing {

using namespace Skerrow::Game;

void TableFixture::SitDown(Opener opener) {
    // Seat 0 is the player and seat 1 the bot, the same order in which the final comparison reads
    // the server's hands.
    Script().NextDeal = {.Hands = {MyHand, BotHand}, .FirstSeat = opener == Opener::Me ? 0 : 1};
    Script().Bot = LocalServer::BotStyle::Hold;
    Script().TurnsTimeOut = false;
    StartAsReturningPlayer();
    // Has to be in place before the game starts, because the table's hints depend on it.
    Resolve<MyUserData>().GamesPlayed.SetValue(GamesPlayed);
    Server().StartBotGame(PlayerId());
    WaitUntil([&] { return World().FindScene("Game") != nullptr; });
}

void TableFixture::Deal(Opener opener) {
    SitDown(opener);
    WaitUntil([&] { return Game().State() == GameState::RoundStart; });
    // The state says nothing of movement, so the cards are waited for separately.
    Settle();
}

CardView& TableFixture::ViewOf(LocalServer::Card card) {
    for (const CardPtr& held : Me().Cards) {
        // Views are found by card object, so the wire value is first matched to the object that
        // the player holds.
        if (NetworkUtils::ToNetworkValue(*held) == card) return *Resolve<CardViewsData>().TryGetView(held);
    }
    throw Base::InvalidOperationException("The player does not hold " + std::to_string(card));
}

Engine::Vector2 TableFixture::PointOf(LocalServer::Card card) {
    return ScreenPointOf(*ViewOf(card).Object().FindObject("Rank"));
}

TableFixture::Cards TableFixture::Selected() {
    Cards selected;
    for (const CardPtr& card : Resolve<CardViewsData>().SelectedCards()) {
        selected.push_back(NetworkUtils::ToNetworkValue(*card));
    }
    return selected;
}

void TableFixture::HoldOnly(const Cards& held) {
    while (!Me().Cards.IsEmpty()) {
        const CardPtr card = *Me().Cards.begin();
        Me().Cards.Remove(card);
        Board().Deck.Add(card);
    }
    for (const int value : held) {
        // Chosen anew for each card, so the opponent's hand is touched only once the deck has run
        // out. If the player's ten cards bring the deck to 30, holding 32 takes all of those and
        // two from the opponent. Both together must hold enough cards.
        CardBatch<SkerrowCard>& from = Board().Deck.IsEmpty() ? Bot().Cards : Board().Deck;
        const CardPtr card = *(from.end() - 1);
        from.Remove(card);
        // Whichever card was drawn is turned into the wanted one, so its former value does not
        // matter.
        NetworkUtils::SetCard(*card, value);
        Me().Cards.Add(card);
    }
    Settle();
}

void TableFixture::Throw(const Cards& cards, int rank) {
    Settle();
    for (const LocalServer::Card card : cards) {
        // Cards that the test has selected beforehand are left as they are and go into the throw
        // too.
        if (!ViewOf(card).Selected()) TapCard(card);
    }
    // With the selector open, a rank of 7 taps the object Rank7; otherwise the argument has no
    // effect.
    if (Find("RankSelector")) Tap("Rank" + std::to_string(rank));
    AwaitMove([&] { Tap("PutDown"); });
}

void TableFixture::Pass() {
    Settle();
    AwaitMove([&] { TapDeck(); });
}

void TableFixture::Call() {
    Settle();
    AwaitMove([&] { TapPile(); });
}

void TableFixture::BotPlays(Move move) {
    // No settling is needed first, as the bot's move takes no tap.
    AwaitMove([&] { Script().BotMoves.push_back(move); });
}

bool TableFixture::IsAtRest() {
    const auto isBusy = [](const CardView* view) {
        // A card lying flipped up counts as busy even when its tween has stopped, so that Settle
        // waits until an open throw has been dealt with.
        return view->LocationInfo.Tween.IsActive() || view->Location() == CardLocation::FlippedUp;
    };
    return std::ranges::none_of(Resolve<CardViewsData>().GetCardViewEnumerable(), isBusy);
}

void TableFixture::Settle() {
    WaitUntil([this] { return IsAtRest(); });
}

std::string TableFixture::Label(const std::string& path) {
    const Engine::GameObject* label = Find(path);
    return label ? label->GetComponent<Engine::Text>().Content() : "";
}

int TableFixture::CardsAt(CardLocation location) {
    return static_cast<int>(
        std::ranges::count(Resolve<CardViewsData>().GetCardViewEnumerable(), location, &CardView::Location));
}

void TableFixture::ExpectTheTableAsTheServerHasIt() {
    Settle();
    const LocalServer::Table& table = *Server().TableOf(PlayerId());
    Cards hand;
    for (const CardPtr& card : Me().Cards) hand.push_back(NetworkUtils::ToNetworkValue(*card));
    EXPECT_THAT(hand, testing::UnorderedElementsAreArray(table.Hand(0)));
    EXPECT_EQ(CardsAt(CardLocation::PlayerHand), std::ssize(table.Hand(0)));
    EXPECT_EQ(CardsAt(CardLocation::OpponentHand), std::ssize(table.Hand(1)));
    EXPECT_EQ(CardsAt(CardLocation::Pile), std::ssize(table.Pile()));
    EXPECT_EQ(CardsAt(CardLocation::Waste), std::ssize(table.Waste()));
    // Rest is judged by the cards alone, so the counters get a little longer to catch up.
    StepSeconds(0.6);
    EXPECT_EQ(Counter("DeckInfo"), std::to_string(table.Stock().size()));
    EXPECT_EQ(Counter("OpponentCardInfo"), std::to_string(table.Hand(1).size()));
    // An empty pile is expected to have no visible number, which Label reports as empty text; the
    // other two counters are expected to show even a 0.
    EXPECT_EQ(Counter("PileInfo"), table.Pile().empty() ? "" : std::to_string(table.Pile().size()));
}

void TableFixture::TapTopOf(const CardBatch<SkerrowCard>& stack) {
    // The top card is the last of the batch: of 12 cards, the view at index 11 is tapped. The
    // stack must not be empty.
    Tap(Resolve<CardViewsData>().GetCardViews(stack.Items()).at(stack.Count() - 1)->Object());
}

void TableFixture::AwaitMove(const std::function<void()>& make) {
    bool moved = false;
    // Subscribed before the move is made, so that a signal sent during the tap itself is not
    // missed. Being declared after the flag, the subscription is also destroyed before it.
    const Base::Subscription listening = Game().OnMove.Subscribe([&moved] { moved = true; });
    make();
    WaitUntil([&] { return moved; });
}

}  // namespace Testing
