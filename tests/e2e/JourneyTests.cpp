/*
 * Plays whole stretches of the game as a person would, from the tutorial through wins, building,
 * gifts and attacks to a restart, and after each stretch compares the main screen with the server.
 * The server's record of the player is the yardstick: values are read before an action and
 * compared after it. Only what chance or slowness would decide is arranged, through the script,
 * the link and the clock. ClearMainScreen comes before the comparisons, since pending rewards and
 * popups would otherwise stand in the way.
 */
#include "e2e/WholeGame.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/table/TimerData.h"
#include "game/model/user/MyUserData.h"
#include "support/game/Building.h"
#include "support/game/TutorialWalker.h"

namespace Testing {
namespace {

using namespace Skerrow::Game;
using JourneyTest = WholeGame;

TEST_F(JourneyTest, ANewcomerLearnsWinsBuildsAttacksAndFindsItAllAgainAfterARestart) {
    // Nothing is arranged but the luck of the first deal; the bot plays its own game.
    Script().NextDeal = {.Hands = {Cards{101, 201, 301, 401, 102, 202, 302, 402, 103, 203}}, .FirstSeat = 0};
    StartAsNewcomer();
    TutorialWalker(*this).WalkToEnd();
    EXPECT_EQ(Player().Stars(), 1);
    EXPECT_EQ(Player().Attacks, 0) << "the tutorial's attack is a real one";

    WaitForScene(SceneType::Game);
    // Read after the tutorial, so that the gain checked below comes from this game alone.
    const std::int64_t coinsBefore = Player().Coins;
    PlayToTheEnd();
    ASSERT_EQ(Player().Rewards.size(), 1u);
    // The reward is checked before the main screen is cleared, while it is still waiting on the
    // server.
    ASSERT_EQ(Player().Rewards[0].Kind, LocalServer::Occasion::WonGame);
    ClearMainScreen();
    EXPECT_GT(Player().Coins, coinsBefore);
    ExpectTheMainScreenAsTheServerHasIt();

    // The tutorial has already built on this island, so the first slot is used only if it is still
    // empty; the purchase then leads from level 0 to 2.
    const int slot = Player().Islands[0][0] == 0 ? 0 : 1;
    BuyDecor(*this, slot, 2);
    ClearMainScreen();
    EXPECT_EQ(Player().Islands[0][slot], 2);

    // The fourth gift is an attack. The gift was announced at the login, and the next one announces it anew.
    Server().Edit(PlayerId(), [](LocalServer::Player& player) { player.GiftsClaimed = 3; });
    Server().Drop(PlayerId());
    // Gives the client time to notice the drop; otherwise the wait for a connection could be met
    // by the old one.
    StepSeconds(1);
    WaitUntilConnected();
    ClearMainScreen();
    Tap("GiftButton");
    ClearMainScreen();
    const std::int64_t coinsBeforeAttack = Player().Coins;
    ASSERT_EQ(Player().Attacks, 1);
    Tap("AttackButton");
    ClearMainScreen();
    EXPECT_EQ(Player().Attacks, 0);
    EXPECT_GT(Player().Coins, coinsBeforeAttack);

    // A copy, because the server that holds the player is about to be killed.
    const LocalServer::Player before = Player();
    PressKey(Engine::Key::Escape);
    ASSERT_TRUE(Host().HasQuit());
    // Client and server both restart, so whatever matches below must have been stored and not just
    // held in memory.
    KillServer();
    ReviveServer();
    Launch();
    WaitForScene(SceneType::MainMenu);
    ClearMainScreen();
    EXPECT_FALSE(World().FindScene("Tutorial"));
    EXPECT_EQ(std::tie(Player().Id, Player().Name, Player().Coins, Player().Islands),
              std::tie(before.Id, before.Name, before.Coins, before.Islands));
    EXPECT_EQ(Resolve<MyUserData>().Name(), before.Name);
    // Only the game after the tutorial counts as played.
    EXPECT_EQ(Resolve<MyUserData>().GamesPlayed.Value(), 1);
    ExpectTheMainScreenAsTheServerHasIt();
}

TEST_F(JourneyTest, GamesAgainstTheBotFollowOneAnother) {
    StartAsReturningPlayer();
    // The second round shows that a finished game leaves nothing behind that would hinder the
    // next.
    for (int game = 0; game < 2; ++game) {
        TapPlay();
        PlayToTheEnd();
        ClearMainScreen();
        ExpectTheMainScreenAsTheServerHasIt();
    }
}

TEST_F(JourneyTest, AMoveLeftTooLateIsTheServersPass) {
    // The bot has the first seat and makes its scripted throw, so the player's first turn starts
    // from a known table.
    Script().NextDeal = {.Hands = {MyHand, BotHand}, .FirstSeat = 1};
    Script().BotMoves.push_back(Move::Throw({201}, 1));
    StartAsReturningPlayer();
    const auto& passes = Record<GameMoveSignal<PassMove>>();
    TapPlay();
    WaitForMyTurn();

    // The throw leaves in time, but a slow link holds it until the turn's time is up on both clocks.
    Server().SetLink(PlayerId(), LocalServer::Link::Silent);
    TapCard(101);
    Tap("PutDown");
    // Half a second lets the client send the throw well within its turn.
    StepSeconds(0.5);
    // The clock jumps one second past the end of the turn while the throw is still held back, so
    // it arrives too late once the link is normal again.
    Clock().Advance(Resolve<Models::Data::TimerData>().TimeoutTime + Base::TimeSpan::FromSeconds(1));
    Server().SetLink(PlayerId(), LocalServer::Link::Normal);

    WaitUntil([&] { return !passes.empty(); }, 5);
    EXPECT_TRUE(passes[0].Move.IsTimeout) << "the server passes for the player";
    // Seat 0 holds the first of the scripted hands, the player's. The hand must have grown by one
    // card and still contain 101.
    const Cards& hand = Server().TableOf(PlayerId())->Hand(0);
    EXPECT_EQ(hand.size(), MyHand.size() + 1) << "the pass draws a card";
    EXPECT_THAT(hand, testing::Contains(101)) << "and the throw is not made";
    // The late throw must not leave client and server at odds, so the game is played out and
    // compared.
    PlayToTheEnd();
    ClearMainScreen();
    ExpectTheMainScreenAsTheServerHasIt();
}

}  // namespace
}  // namespace Testing
