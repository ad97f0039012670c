/*
 * Plays whole games and the events around them by calling the model and firing its signals, while
 * the local server holds the other side of each exchange. The usual pattern is to set up the
 * player or the script, trigger a request inside Await, and compare the model with the answer or
 * with the server's own state. The request goes inside Await so that the signal it brings cannot
 * pass before anyone listens. The fixture's helpers build on each other: WinTheGame needs the hand
 * from DealAWinningHand and uses ThrowAll for each rank.
 */
#include "game/model/cards/SkerrowBoard.h"
#include "game/model/challenges/ChallengeManager.h"
#include "game/model/flow/ISkerrowGame.h"
#include "game/model/flow/MoveRequests.h"
#include "game/model/islands/ConstructionManager.h"
#include "game/model/players/MyPlayer.h"
#include "game/model/players/Opponent.h"
#include "game/model/rewards/RewardsData.h"
#include "game/model/signals/FriendSignals.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/signals/IslandSignals.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/signals/RaidSignals.h"
#include "game/model/signals/RewardSignals.h"
#include "game/model/social/NewsData.h"
#include "game/model/social/RevengeEntry.h"
#include "game/model/table/TurnData.h"
#include "localserver/content/Islands.h"
#include "localserver/rules/Table.h"
#include "shell/ShellFixture.h"

namespace Skerrow::Game {
namespace {

using namespace testing;
using LocalServer::Role;

struct ModelPlayTest : ShellFixture {
    ISkerrowGame& Table() { return Resolve<ISkerrowGame>(); }
    // May be called only while the player sits at a table on the server.
    const LocalServer::Table& ServersTable() { return *Server().TableOf(PlayerId()); }

    /// Hands that win in three throws, against a bot that never calls.
    void DealAWinningHand() {
        // The last digit is the rank: four aces, four twos and two threes. Thrown rank by rank,
        // the hand goes from 10 cards to 6, to 2 and to none. Seat 0 is the player, who therefore
        // begins.
        Script().NextDeal = {.Hands = {LocalServer::Cards{101, 201, 301, 401, 102, 202, 302, 402, 103, 203}},
                             .FirstSeat = 0};
        Script().Bot = LocalServer::BotStyle::AlwaysPass;
    }

    void ThrowAll(Rank rank) {
        MyPlayer& me = Resolve<MyPlayer>();
        // The cards may be thrown only at the start of a round on the player's own turn, so this
        // waits out the bot's pass from the round before.
        WaitUntil([&] { return Table().CurrentPlayer() == &me && Table().State() == GameState::RoundStart; });
        CardList cards;
        std::ranges::copy_if(me.Cards, std::back_inserter(cards), [&](auto& card) { return card->Rank == rank; });
        // The turn's id is read when the request is made, after the wait, so that it belongs to
        // the current turn.
        Await<GameMoveSignal<ThrowCardMove>>(
            [&] { me.EndTurn(std::make_shared<StartRoundMoveRequest>(Table().TurnId(), me, cards, rank)); });
    }

    void WinTheGame() {
        // Wraps all three throws, because the game can end with the last one and the signal would
        // be missed by a wait begun afterwards.
        const auto over = Await<GameOverSignal>([&] {
            for (const Rank rank : {Rank::Ace, Rank::Two, Rank::Three}) ThrowAll(rank);
        });
        EXPECT_EQ(over.Result, GameResult::Win);
        WaitForScene(SceneType::MainMenu);
    }

    // Needs a pending reward of this type. After the confirmation the reward must be gone and the
    // player's coins must equal the server's, which catches a reward counted twice or not at all.
    void Claim(PendingRewardType type) {
        RewardsData& rewards = Resolve<RewardsData>();
        ASSERT_TRUE(rewards.HasReward(type));
        Await<RewardClaimConfirmedSignal>([&] { rewards.ClaimReward(type); });
        EXPECT_FALSE(rewards.HasReward(type));
        EXPECT_EQ(Me().Coins, Player().Coins);
    }

    // The player's hand is compared card by card in any order, but the opponent's hand, the deck
    // and the pile only by their number of cards.
    void ExpectTheServersTable() {
        std::vector<int> hand;
        for (const CardPtr& card : Resolve<MyPlayer>().Cards) hand.push_back(NetworkUtils::ToNetworkValue(*card));
        EXPECT_THAT(hand, UnorderedElementsAreArray(ServersTable().Hand(0)));
        EXPECT_EQ(Resolve<Opponent>().CardAmount(), std::ssize(ServersTable().Hand(1)));
        EXPECT_EQ(Resolve<SkerrowBoard>().Deck.Count(), std::ssize(ServersTable().Stock()));
        EXPECT_EQ(Resolve<SkerrowBoard>().Pile.Count(), std::ssize(ServersTable().Pile()));
    }
};

TEST_F(ModelPlayTest, AGameIsJoinedWonAndClaimed) {
    StartAsReturningPlayer();
    const std::int64_t coins = Me().Coins;
    const int starts = Me().Start.Amount();
    DealAWinningHand();

    Fire(MatchmakingSignal{.SignalType = MatchmakingSignal::Type::Enter});
    WaitForScene(SceneType::Game);
    // Entering a game costs one start.
    EXPECT_EQ(Me().Start.Amount(), starts - 1);
    ExpectTheServersTable();

    WinTheGame();
    Claim(PendingRewardType::WinnerBonus);
    EXPECT_GT(Me().Coins, coins);
}

TEST_F(ModelPlayTest, MessagesDuringTheSceneChangeAreReplayedInOrder) {
    StartAsReturningPlayer();
    const auto& emojis = Record<EmojiResponseSignal>();
    const auto& starts = Record<GameStartedSignal>();
    Await<GameCreatedSignal>([&] { Server().StartBotGame(PlayerId()); });
    // The numbers are out of order on purpose, so that a replay that sorted them would be noticed.
    for (const int emoji : {3, 1, 2}) {
        Server().SendOpponentEmoji(PlayerId(), emoji);
        StepFrame();
    }
    // Makes sure that the messages really arrived before the scene did. Otherwise the test would
    // pass without anything having been held back.
    ASSERT_FALSE(World().FindScene("Game"));
    EXPECT_THAT(emojis, IsEmpty());

    WaitForScene(SceneType::Game);
    const auto is = [](int id) { return Field(&EmojiResponseSignal::EmojiId, id); };
    EXPECT_THAT(emojis, ElementsAre(is(3), is(1), is(2)));
    WaitUntil([&] { return starts.size() == 1; });
}

TEST_F(ModelPlayTest, ASocketDroppedInTheSecondGameResumesAgainstTheRightOpponent) {
    StartAsReturningPlayer();
    DealAWinningHand();
    StartBotGame();
    // Kept now, because the second game replaces the opponent's data.
    const std::int64_t firstOpponent = Resolve<OpponentData>().UserId;
    WinTheGame();
    Claim(PendingRewardType::WinnerBonus);

    const auto hosts = Server().Players(Role::Host);
    // Picks the host that was not the first opponent, so an id left over from the first game would
    // show after the reconnect.
    const std::int64_t secondOpponent = hosts[hosts[0] == firstOpponent ? 1 : 0];
    DealAWinningHand();
    // Must come after DealAWinningHand, which sets the bot to pass. A bot that holds leaves the
    // table as it is while the connection is down.
    Script().Bot = LocalServer::BotStyle::Hold;
    Resolve<ChallengeManager>().RequestChallenge(std::make_shared<Challenge>(Me(), UserData(secondOpponent, "")));
    WaitForScene(SceneType::Game);
    // Changes the table from how it was dealt, so the resumed game must show 6 cards against 10
    // and not 10 against 10.
    ThrowAll(Rank::Ace);

    Server().Drop(PlayerId());
    // Waits until the loss is noticed. Without this the next wait could be met at once by the old
    // connection.
    WaitUntil([&] { return Resolve<ConnectionData>().State() != ConnectionState::Connected; });
    WaitUntilConnected();
    WaitForScene(SceneType::Game);
    EXPECT_EQ(Resolve<OpponentData>().UserId, secondOpponent);
    EXPECT_THAT(Resolve<TurnData>().UserCardAmountDictionary,
                UnorderedElementsAre(Pair(PlayerId(), 6), Pair(secondOpponent, 10)));
    ExpectTheServersTable();

    // A fresh start of the program has to find its way back to the same game as well.
    Relaunch();
    WaitForScene(SceneType::Game);
    ExpectTheServersTable();
}

TEST_F(ModelPlayTest, TheLastSlotOfAThemeOpensTheNextAndPaysItsReward) {
    const int lastSlot = LocalServer::IslandAt(3).Slots - 1;
    // Every slot but the last is filled and the coins are plentiful, so a single construction
    // completes the island.
    StartAsReturningPlayer([&](LocalServer::Player& player) {
        player.Coins = 1'000'000;
        player.MoveToIsland(3, LocalServer::Decors(lastSlot, 1));
    });
    const std::int64_t stars = Me().Stars;
    const auto& starGains = Record<StarGainSignal>();

    const ConstructionFlowPtr flow = Resolve<ConstructionManager>().Construct(Me().CurrentIsland(), lastSlot);
    flow->SetSkinSelection(2);
    // Changing the state is what sends the request, so the change is made inside the wait.
    const auto moved = Await<PlayerCurrentIslandChangedSignal>(
        [&] { flow->SetFlowState(ConstructionFlowState::WaitingForConfirmation); });

    EXPECT_EQ(flow->FlowState(), ConstructionFlowState::Succeeded);
    // The new decor is the chosen skin, 2, and it sits in the last slot of the island just left.
    EXPECT_EQ(moved.OldIsland->Decors.back(), 2);
    EXPECT_EQ(moved.NewIsland->ThemeNo, 2);
    EXPECT_EQ(Me().Stars, stars + 1);
    EXPECT_THAT(starGains, ElementsAre(Field(&StarGainSignal::SourceDecorNo, lastSlot)));
    Claim(PendingRewardType::ThemeReward);
}

TEST_F(ModelPlayTest, AttacksAndRaidsHitTheirTargetUntilNoneAreLeft) {
    StartAsReturningPlayer([](LocalServer::Player& player) { player.Attacks = player.Raids = 1; });
    const auto target = Server().Players(Role::Neighbour).at(0);
    // Without shields the attack can strike a decor, and the scripted target makes both requests
    // meet this neighbour.
    Server().Edit(target, [](LocalServer::Player& player) { player.Shields = 0; });
    Script().Target = target;

    const auto attack = Await<AttackRaidConfirmedSignal>([&] { Fire<AttackRequestSignal>(); });
    EXPECT_EQ(attack.AttackType, AttackType::Attack);
    EXPECT_EQ(attack.TargetUserData.UserId, target);
    EXPECT_GT(attack.Island->Decors.at(attack.DecorIndex), 0) << "It stands until the animation has struck it";
    EXPECT_EQ(Me().AttackCount, 0);
    Claim(PendingRewardType::Attack);

    EXPECT_EQ(Await<AttackRaidConfirmedSignal>([&] { Fire<RaidRequestSignal>(); }).AttackType, AttackType::Raid);
    Claim(PendingRewardType::Raid);

    // The single attack and the single raid are spent, so the same requests are now answered with
    // the item that is lacking.
    EXPECT_EQ(Await<InsufficientFundsSignal>([&] { Fire<AttackRequestSignal>(); }).Item, Item::Attack);
    EXPECT_EQ(Await<InsufficientFundsSignal>([&] { Fire<RaidRequestSignal>(); }).Item, Item::Raid);
}

TEST_F(ModelPlayTest, AnAttackOnThePlayerBringsNewsAndARevenge) {
    // Gives the player something that can be struck.
    StartAsReturningPlayer([](LocalServer::Player& player) { player.MoveToIsland(0, {1}); });
    const auto attacker = Server().Players(Role::Neighbour).at(0);
    Server().Attack(attacker, PlayerId());

    Await<NewsResponseSignal>([&] { Fire<NewsRequestSignal>(); });
    EXPECT_THAT(Resolve<NewsData>().NewsEntries,
                ElementsAre(Field(&NewsEntry::Text, HasSubstr(Server().Get(attacker).Name))));

    const auto revenges = Await<ActiveRevengesResultSignal>([&] { Fire<ActiveRevengeListRequestSignal>(); });
    ASSERT_EQ(revenges.RevengeUserDataList.size(), 1u);
    // The revenge is built from the entry that the server listed, which is how it finds its way
    // back to the attacker.
    const auto strike = Await<AttackRaidConfirmedSignal>(
        [&] { Fire(RevengeRequestSignal{std::make_shared<RevengeEntry>(revenges.RevengeUserDataList[0])}); });
    EXPECT_TRUE(strike.IsRevenge);
    EXPECT_EQ(strike.TargetUserData.UserId, attacker);
    // The revenge is used up once the strike is confirmed, before its reward is claimed.
    EXPECT_EQ(Me().ActiveRevengeCount(), 0);
    Claim(PendingRewardType::Revenge);
}

TEST_F(ModelPlayTest, TheGiftPaysAndBeginsAnew) {
    // An empty time means that the gift is ready at once.
    StartAsReturningPlayer([](LocalServer::Player& player) { player.GiftReadyAt = {}; });
    const std::int64_t coins = Me().Coins;
    ASSERT_TRUE(Me().MerrinsGift.IsReady());

    const auto gift = Await<MerrinsGiftClaimResponseSignal>([&] { Fire<MerrinsGiftClaimRequestSignal>(); });
    // The coins rise by exactly the amount in the answer, and the gift then has to be waited for
    // again.
    EXPECT_EQ(Me().Coins, coins + gift.ClaimedReward.Amount);
    EXPECT_GT(gift.ClaimedReward.Amount, 0);
    EXPECT_FALSE(Me().MerrinsGift.IsReady());
}

TEST_F(ModelPlayTest, AChallengeIsRejectedAndTheNextAccepted) {
    StartAsReturningPlayer();
    const auto host = Server().Players(Role::Host).at(0);
    // The same host asks twice, so the second round also shows that a rejection does not stand in
    // the way of a later challenge.
    for (const ChallengeAnswerType answer : {ChallengeAnswerType::Reject, ChallengeAnswerType::Accept}) {
        const ChallengePtr challenge =
            Await<ChallengeInvitationReceivedSignal>([&] { Server().SendChallenge(host, PlayerId()); }).Challenge;
        EXPECT_EQ(challenge->From.UserId, host);
        const auto confirmed = Await<ChallengeInvitationAnswerConfirmedSignal>(
            [&] { Resolve<ChallengeManager>().RespondToReceivedChallengeInvitation(challenge, answer); });
        EXPECT_EQ(confirmed.Type, answer);
    }
    // Only the accepted challenge leads to a game, and it must be against the host who asked.
    WaitForScene(SceneType::Game);
    EXPECT_EQ(Resolve<OpponentData>().UserId, host);
}

}  // namespace
}  // namespace Skerrow::Game
