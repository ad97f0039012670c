#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Clock.h"
#include "base/Text.h"
#include "e2e/WholeGame.h"
#include "game/foundation/logging/Logger.h"
#include "game/model/signals/GameSignals.h"
#include "localserver/Dice.h"
#include "localserver/rules/Bot.h"
#include "support/localserver/BareClient.h"

namespace Testing {
namespace {

using namespace Skerrow::Game;
namespace Ask = LocalServer::Tests::Ask;
namespace Wire = LocalServer::Tests::Wire;
using LocalServer::Cards;

/// A second person at the table, who knows the game only from the wire and moves as the server's bot would.
class WirePlayer {
public:
    WirePlayer(int httpPort, int gamePort, const LocalServer::Tests::Pump& pump)
        : _account(LocalServer::Tests::SignUp(httpPort, pump, "Wren")), _client(gamePort, pump) {
        _client.LogIn(_account);
    }

    LocalServer::PlayerId Id() const { return _account.Id; }
    void JoinQueue() { _client.Send(Ask::CreateJoinMatchMakingRequest); }

    /// Reads what has come, and moves once its turn has lasted as long as a bot's would. It waits for nothing.
    /// Tells whether it has moved, which the server has yet to see.
    bool Follow() {
        while (const Wire::Response* response = _client.TakeArrived()) Read(*response);
        if (!_turn || _isOver || _turn->turn_owner() != Id() || _movedIn == _turn->turn_id()) return false;
        if (Base::Clock::Steady() < _movesAt) return false;
        Move();
        return true;
    }

    /// The card counts of the latest turn: this player's, then the other's.
    std::pair<int, int> Counts() const { return {CountOf(*_turn, true), CountOf(*_turn, false)}; }

    /// Whether each pass so far was this player's own, and the card that its answer named.
    struct Pass {
        bool IsOwn = false;
        int GivenCard = 0;
    };
    std::vector<Pass> Passes;
    /// Cards that the answers to the other player's throws named.
    Cards OthersThrownCards;
    /// Each call as this player was told of it.
    struct Call {
        bool IsTaken = false;  // By this player.
        Cards Shown;
        Cards Pile;
    };
    std::vector<Call> Calls;
    /// The throws that the calls turned face up, which both players may see.
    Cards Revealed;
    Cards Hand;
    bool IsOver() const { return _isOver; }

private:
    int CountOf(const Wire::TurnInfo& turn, bool own) const {
        for (const auto* player : *turn.player_gameplay_infos()) {
            if ((player->uid() == Id()) == own) return player->count_of_cards();
        }
        return 0;
    }

    void Read(const Wire::Response& response) {
        const Wire::TurnInfo* next = nullptr;
        double pause = 1.5;
        if (const auto* created = response.response_data_as_GameCreatedResponse()) {
            const auto cards = LocalServer::Tests::Numbers(created->user_cards());
            Hand.assign(cards.begin(), cards.end());
            next = created->turn_info();
            pause = 6;  // The deal.
        } else if (const auto* thrown = response.response_data_as_ThrowCardResponse()) {
            if (_turn && _turn->turn_owner() != Id() && thrown->cards()) {
                OthersThrownCards.insert(OthersThrownCards.end(), thrown->cards()->begin(), thrown->cards()->end());
            }
            next = thrown->new_turn_info();
        } else if (const auto* pass = response.response_data_as_PassResponse()) {
            next = pass->new_turn_info();
            const bool isOwn = next->turn_owner() != Id();
            Passes.push_back({isOwn, pass->given_card()});
            if (isOwn) Hand.push_back(pass->given_card());
        } else if (const auto* call = response.response_data_as_ClaimSkerrowResponse()) {
            next = call->new_turn_info();
            // The winner of the call moves next.
            Calls.push_back({.IsTaken = next->turn_owner() != Id(),
                             .Shown = LocalServer::Tests::Numbers(call->disclosed_cards()),
                             .Pile = LocalServer::Tests::Numbers(call->cards_given_to_claim_loser())});
            const Call& made = Calls.back();
            Revealed.insert(Revealed.end(), made.Shown.begin(), made.Shown.end());
            if (made.IsTaken) Hand.insert(Hand.end(), made.Pile.begin(), made.Pile.end());
            pause = 4.5;  // The reveal.
        } else if (response.response_data_as_GameEndResponse()) {
            _isOver = true;
        }
        if (!next) return;
        _turn = next;
        _movesAt = Base::Clock::Steady() + Base::TimeSpan::FromSeconds(pause);
    }

    void Move() {
        const Wire::TurnInfo& turn = *_turn;
        _movedIn = turn.turn_id();
        const LocalServer::SeatView view{.Hand = Hand,
                                         .PileSize = turn.discard_pile_size(),
                                         .Rank = turn.declared_rank(),
                                         .LastThrowSize = turn.thrown_card_len(),
                                         .OpponentHandSize = CountOf(turn, false)};
        const LocalServer::Move move = LocalServer::ChooseBotMove(view, _dice);
        switch (move.Kind) {
            case LocalServer::Move::Type::Pass: return _client.Send(Ask::CreatePassRequest, turn.turn_id());
            case LocalServer::Move::Type::Call: return _client.Send(Ask::CreateClaimSkerrowRequest, turn.turn_id());
            case LocalServer::Move::Type::Throw:
                for (const LocalServer::Card card : move.Thrown) std::erase(Hand, card);
                return _client.Send(Ask::CreateThrowCardRequestDirect, &move.Thrown, move.Rank, turn.turn_id());
        }
    }

    LocalServer::Tests::Account _account;
    LocalServer::Tests::BareClient _client;
    LocalServer::Dice _dice{7};
    const Wire::TurnInfo* _turn = nullptr;  // Lives in the client's frames.
    int _movedIn = 0;
    Base::TimeSpan _movesAt;
    bool _isOver = false;
};

/// The cards that the client's log names for its deal and, in order, for each pass and each call's pile; and every
/// card that any line names under a key such as "DrawnCard:" or "AllPileCards:".
struct LoggedCards {
    std::vector<int> Drawn;
    std::vector<int> Dealt;
    std::vector<std::vector<int>> CalledPiles;
    std::vector<int> Named;
};

/// A called pile as the one who does not take it may know it: the shown throw at its end, and 0 for every other card.
Cards AsSeenByTheWinner(std::size_t pileSize, const Cards& shown) {
    Cards pile(pileSize - std::min(pileSize, shown.size()), 0);
    pile.insert(pile.end(), shown.begin(), shown.end());
    return pile;
}

std::vector<int> NumbersAfter(std::string_view line, std::string_view key) {
    std::vector<int> numbers;
    const std::size_t at = line.find(key);
    if (at == line.npos) return numbers;
    std::string_view rest = line.substr(at + key.size());
    rest = rest.substr(0, rest.find_first_not_of("0123456789,"));
    for (const std::string_view number : Base::Split(rest, ',')) {
        if (!number.empty()) numbers.push_back(std::stoi(std::string(number)));
    }
    return numbers;
}

std::vector<int> CardsNamedIn(std::string_view line) {
    std::vector<int> cards;
    for (std::size_t at = line.find("Card"); at != line.npos; at = line.find("Card", at + 1)) {
        const std::string_view key = line.substr(at);
        const std::string_view name = key.starts_with("Cards:") ? "Cards:" : "Card:";
        if (!key.starts_with(name)) continue;
        const std::vector<int> named = NumbersAfter(key, name);
        cards.insert(cards.end(), named.begin(), named.end());
    }
    return cards;
}

LoggedCards ReadLoggedCards() {
    Skerrow::Logging::Logger::Flush();
    const std::string log = Skerrow::Logging::Logger::ReadLogs();
    LoggedCards cards;
    for (const std::string_view line : Base::Split(log, '\n')) {
        const std::vector<int> named = CardsNamedIn(line);
        cards.Named.insert(cards.Named.end(), named.begin(), named.end());
        if (Base::Contains(line, "PassResponse - ")) {
            const std::vector<int> drawn = NumbersAfter(line, "DrawnCard:");
            cards.Drawn.insert(cards.Drawn.end(), drawn.begin(), drawn.end());
        }
        if (Base::Contains(line, "OpponentName:")) cards.Dealt = NumbersAfter(line, " Cards:");
        if (Base::Contains(line, "Skerrow Move - ")) cards.CalledPiles.push_back(NumbersAfter(line, "AllPileCards:"));
    }
    return cards;
}

struct TwoPlayerTest : WholeGame {
    TwoPlayerTest() {
        Script().BotsTakeSeats = false;
        // One card of most ranks makes a long game, with passes on both sides.
        MyHand = {101, 202, 303, 404, 105, 206, 307, 408, 102, 203};
        BotHand = {201, 301, 401, 302, 402, 103, 403, 104, 204, 304};
        Script().NextDeal = {.Hands = {MyHand, BotHand}, .FirstSeat = 0};
    }
};

TEST_F(TwoPlayerTest, NeitherPlayerLearnsTheCardsThatTheOtherDraws) {
    // Signed up first, so that this client is the one whom the fixture follows.
    const int httpPort = std::stoi(ServerUrl().substr(ServerUrl().rfind(':') + 1));
    WirePlayer other(httpPort, ServerGamePort(), [this] { PollServer(); });
    StartAsReturningPlayer();

    // The one who has waited longer takes the first seat, which the table's checks take for this client's.
    Tap("PlayButton");
    StepSeconds(1);
    other.JoinQueue();
    WaitForScene(SceneType::Game);

    // This client's table is compared with the server's before each of its moves, the other player's hand all along.
    // Every card that this client holds at some time is one that its player may see.
    int framesOutOfStep = 0;
    int framesWithABlankCard = 0;
    std::set<int> held;
    std::optional<std::pair<int, int>> countsAtTheEnd;
    const auto& endings = Record<GameOverSignal>();
    const auto& resumes = Record<ReconnectSignal>();
    const auto isOwn = [](const WirePlayer::Pass& pass) { return pass.IsOwn; };
    bool hasDropped = false;
    BeforeFrame = [&, catchUp = BeforeFrame] {
        catchUp();
        const bool hasMoved = other.Follow();
        if (World().FindScene("Game")) {
            if (!countsAtTheEnd && Game().State() == GameState::Over) {
                countsAtTheEnd = {Me().CardAmount(), Bot().CardAmount()};
            }
            // A card that nobody has named keeps the stand-in value that it was dealt with.
            const auto isBlank = [](const CardPtr& card) { return NetworkUtils::ToNetworkValue(*card) == 0; };
            if (std::ranges::any_of(Bot().Cards, isBlank) || std::ranges::any_of(Board().Waste, isBlank)) {
                ++framesWithABlankCard;
            }
        }
        const LocalServer::Table* table = Server().TableOf(PlayerId());
        if (!table) return;
        if (!hasMoved && !std::ranges::is_permutation(other.Hand, table->Hand(1))) ++framesOutOfStep;
        held.insert(table->Hand(0).begin(), table->Hand(0).end());
        // Once the other player has drawn, this one comes back to the table, on its own turn so that nothing is missed.
        if (!hasDropped && table->SeatOnTurn() == 0 && std::ranges::any_of(other.Passes, isOwn)) {
            hasDropped = true;
            Server().Drop(PlayerId());
        }
    };
    PlayToTheEnd();
    WaitUntil([&] { return other.IsOver(); }, 5);
    EXPECT_EQ(framesOutOfStep, 0);
    EXPECT_EQ(framesWithABlankCard, 0);
    ASSERT_EQ(resumes.size(), 1u) << "this client has to resume the game";

    // Each player is told of its own draws alone, and the table's throws stay hidden as before.
    ASSERT_GT(std::ranges::count_if(other.Passes, isOwn), 0) << "the other player has to draw";
    ASSERT_LT(std::ranges::count_if(other.Passes, isOwn), std::ssize(other.Passes)) << "and so does this one";
    for (const WirePlayer::Pass& pass : other.Passes) EXPECT_EQ(pass.GivenCard != 0, pass.IsOwn);
    EXPECT_THAT(other.OthersThrownCards, testing::IsEmpty());

    // This client writes down its own cards only: the deal, and a 0 for every card that the other player drew.
    const LoggedCards logged = ReadLoggedCards();
    EXPECT_EQ(logged.Dealt, MyHand);
    ASSERT_EQ(logged.Drawn.size(), other.Passes.size());
    for (std::size_t i = 0; i < other.Passes.size(); ++i) {
        EXPECT_EQ(logged.Drawn[i] == 0, other.Passes[i].IsOwn) << "pass " << i;
    }
    // Whatever the line, from the deal through the resume to the end, it names only what was held or turned up.
    std::set<int> seen = held;
    seen.insert(other.Revealed.begin(), other.Revealed.end());
    const auto isHidden = [&](int card) { return card != 0 && !seen.contains(card); };
    ASSERT_TRUE(std::ranges::any_of(other.Passes, [&](const auto& pass) { return isHidden(pass.GivenCard); }))
        << "one of the other player's draws has to stay hidden to the end";
    ASSERT_FALSE(logged.Named.empty());
    for (const int card : logged.Named) EXPECT_FALSE(isHidden(card)) << card << " is not this player's to know";

    // A call turns up the last throw alone, and only the one who takes the pile learns the rest, on the wire and in
    // the log. Each side has to win a call with more cards under that throw.
    const auto wonOverADeepPile = [&](bool isTaken) {
        return std::ranges::any_of(other.Calls, [isTaken](const WirePlayer::Call& call) {
            return call.IsTaken == isTaken && call.Pile.size() > call.Shown.size();
        });
    };
    ASSERT_TRUE(wonOverADeepPile(true)) << "this client has to win a call with cards under the throw";
    ASSERT_TRUE(wonOverADeepPile(false)) << "and so does the other player";
    ASSERT_EQ(logged.CalledPiles.size(), other.Calls.size());
    for (std::size_t i = 0; i < other.Calls.size(); ++i) {
        const WirePlayer::Call& call = other.Calls[i];
        const Cards winnersView = AsSeenByTheWinner(call.Pile.size(), call.Shown);
        if (call.IsTaken) {
            EXPECT_EQ(logged.CalledPiles[i], winnersView) << "call " << i << " in this client's log";
        } else {
            EXPECT_EQ(call.Pile, winnersView) << "call " << i << " on the other player's wire";
        }
    }

    // Both end with the counts that the server has, and this one with its result.
    const auto [othersCount, myCount] = other.Counts();
    ASSERT_TRUE(countsAtTheEnd);
    EXPECT_EQ(*countsAtTheEnd, std::pair(myCount, othersCount));
    EXPECT_EQ(std::ssize(other.Hand), othersCount);
    ASSERT_EQ(endings.size(), 1u);
    const GameResult expected = myCount < othersCount   ? GameResult::Win
                                : myCount > othersCount ? GameResult::Loss
                                                        : GameResult::Draw;
    EXPECT_EQ(endings[0].Result, expected);
}

}  // namespace
}  // namespace Testing
