/*
 * Breaks the connection, the server or the client at chosen moments and checks that the player can
 * carry on without loss. The general faults each run twice, once from the main screen and once in
 * the middle of a scripted game, and end in ExpectToCarryOn, which compares the screen with the
 * server and then makes a further move or purchase. The tutorial has fixtures of its own, in which
 * a walker obeys the prompts up to the step where the fault strikes. Signals are recorded before a
 * fault, so that no change slips by.
 */
#include "base/Enum.h"
#include "e2e/WholeGame.h"
#include "game/model/app/ConnectionData.h"
#include "game/model/app/TutorialData.h"
#include "game/model/signals/ConnectionSignals.h"
#include "support/game/Building.h"
#include "support/game/TutorialWalker.h"

namespace Testing {
namespace {

using namespace Skerrow::Game;
using namespace std::string_literals;
using LocalServer::Link;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// The names also become the suffixes of the test names.
NAMED_ENUM(Place, MainScreen, MidGame);

/// Every fault strikes a player who has something to lose, and who must afterwards be able to carry on.
struct FaultTest : WholeGame, testing::WithParamInterface<Place> {
    static constexpr int Coins = 123'000;
    static constexpr int Starts = 9;

    void SetUp() override {
        // The script must be in place before the player starts, because the deal and the bot's
        // answer are drawn from it later.
        Script().NextDeal = {.Hands = {MyHand, BotHand}, .FirstSeat = 0};
        Script().BotMoves = {Move::Throw({104, 204}, 0)};
        // The faults let many seconds pass, and a turn that ran out would change the table for
        // reasons of its own.
        Script().TurnsTimeOut = false;
        StartAsReturningPlayer([](LocalServer::Player& player) {
            player.Coins = Coins;
            player.Starts.Amount = Starts;
        });
        ClearMainScreen();
        if (GetParam() == Place::MainScreen) return;
        TapPlay();
        WaitForMyTurn();
        // One move and the bot's answer give the game a state that differs from the fresh deal and
        // so can be lost.
        MakeMove();
        WaitForMyTurn();
    }

    bool IsConnected() { return Resolve<ConnectionData>().State() == ConnectionState::Connected; }
    SceneType Scene() const { return GetParam() == Place::MidGame ? SceneType::Game : SceneType::MainMenu; }

    void WaitForReconnection() {
        // Waiting for the loss comes first: a client that has not yet noticed it still counts as
        // connected, and the second wait would end at once.
        WaitUntil([this] { return !IsConnected(); });
        WaitUntilConnected();
    }

    void ExpectToCarryOn(SceneType scene) {
        WaitForScene(scene);
        EXPECT_EQ(Server().Players(LocalServer::Role::Person).size(), 1u);
        // Coins are compared before anything is bought further down.
        EXPECT_EQ(Player().Coins, Coins);
        EXPECT_FALSE(Find("Lagging") || Find("ReconnectPopup") || Find("ReconnectText"));
        if (scene == SceneType::Game) {
            ExpectTheTableAsTheServerHasIt();
            // The table is compared before and after a further move, so that both the restored
            // state and continued play are covered.
            MakeMove();
            WaitForMyTurn();
            ExpectTheTableAsTheServerHasIt();
        } else {
            ClearMainScreen();
            ExpectTheMainScreenAsTheServerHasIt();
            BuyDecor(*this, 0);
            WaitUntil([this] { return Player().Stars() == 1; });
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, FaultTest, testing::Values(Place::MainScreen, Place::MidGame),
                         [](const auto& test) { return Base::EnumName(test.param); });

TEST_P(FaultTest, TheServerIsKilledAndComesBack) {
    KillServer();
    StepSeconds(12);
    EXPECT_FALSE(IsAt(Scene()));
    EXPECT_TRUE(Find("ReconnectPopup"));

    ReviveServer();
    WaitUntilConnected();
    EXPECT_EQ(Player().Starts.Amount, Starts) << "a game dies with the server, and its start is given back";
    // Even the player in mid-game ends on the main screen, since the game did not survive the
    // server.
    ExpectToCarryOn(SceneType::MainMenu);
}

TEST_P(FaultTest, AShortSilenceOnlyLags) {
    const auto& changes = Record<ConnectionStateChangeSignal>();
    const auto& lags = Record<ConnectionLaggingStateSignal>();
    Server().SetLink(PlayerId(), Link::Silent);
    // The lag must be signalled while the connection still counts as up; the empty list of state
    // changes below confirms that it was never given up.
    WaitUntil([&] { return !lags.empty(); }, 11);
    // The signal comes in both places, but the notice is shown only during a game.
    EXPECT_EQ(Find("Lagging") != nullptr, GetParam() == Place::MidGame);

    Server().SetLink(PlayerId(), Link::Normal);
    StepSeconds(1);
    EXPECT_TRUE(changes.empty());
    ExpectToCarryOn(Scene());
}

TEST_P(FaultTest, ALongSilenceSwallowsARequestAndEndsInAReconnection) {
    // The link goes silent before the tap, so the request is swallowed. Nothing here sets the link
    // back to normal: the new connection has to work by itself.
    Server().SetLink(PlayerId(), Link::Silent);
    if (GetParam() == Place::MidGame) {
        TapPile();
    } else {
        Tap("PlayButton");
    }
    WaitForReconnection();
    // On the main screen the swallowed tap must not start a game afterwards; the player is
    // expected where they were.
    ExpectToCarryOn(Scene());
}

TEST_P(FaultTest, FramesArriveOneByteAtATime) {
    const auto& changes = Record<ConnectionStateChangeSignal>();
    Server().SetLink(PlayerId(), Link::Trickle);
    // The link still trickles during all of these checks, so the move or purchase also travels
    // byte by byte.
    ExpectToCarryOn(Scene());
    if (GetParam() == Place::MainScreen) {
        ClearMainScreen();
        StepSeconds(5);
        ExpectTheMainScreenAsTheServerHasIt();
    }
    EXPECT_TRUE(changes.empty());
}

TEST_P(FaultTest, GarbageFramesAreDroppedAndAGarbledStreamIsReplaced) {
    // Each frame is a length of four bytes, lowest first, followed by its body. These three have
    // correct lengths of 0, 3 and 64 but meaningless bodies, so each costs one error and the
    // stream stays in step. The s suffix keeps the zero bytes in the strings.
    Server().SendBytes(PlayerId(), "\0\0\0\0"s + "\3\0\0\0abc"s + "\x40\0\0\0"s + std::string(0x40, '\xff'));
    StepSeconds(1);
    EXPECT_TRUE(IsAt(Scene()));
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(3), Each(HasSubstr("malformed frame"))));

    // Read as a length, these four letters announce far more than any answer holds.
    Server().SendBytes(PlayerId(), "junk");
    // With the lowest byte first, "junk" reads as 0x6B6E756A, about 1.8 billion. After such a
    // length the next frame cannot be found, so the connection is replaced.
    WaitForReconnection();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("frame length")));
    WaitForScene(Scene());

    // All that follows would be taken for the rest of this frame of 8 MiB, the answers to pings included.
    Server().SendBytes(PlayerId(), "\0\0\x80\0"s);
    // These 55 seconds must end before the client gives up on the frame, because
    // WaitForReconnection has to see the connection go down.
    for (int second = 0; second < 55; ++second) StepFrame(1);
    WaitForReconnection();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("does not end")));
    ExpectToCarryOn(Scene());
}

TEST_P(FaultTest, TheClientIsKilled) {
    LogRecords("unsent");
    // Clearing the journal right before the kill leaves in it only requests that arrive from then
    // on.
    Server().Journal().Http.clear();
    KillAndRelaunch();
    ExpectToCarryOn(Scene());
    WaitForRecords("unsent");
}

/// The tutorial's second half is the first that needs the server.
struct TutorialFaultTest : WholeGame {
    // Skips the card game by default; the last test turns it on again before it starts walking.
    TutorialFaultTest() { Walker.WantsCardGame = false; }

    void ExpectToReachTheFirstGame() {
        Walker.WalkToEnd();
        WaitForScene(SceneType::Game);
        // The attack has been spent and its reward collected, so nothing of the tutorial is left
        // over.
        EXPECT_EQ(Player().Attacks, 0);
        EXPECT_TRUE(Player().Rewards.empty());
    }

    TutorialWalker Walker{*this};
};

TEST_F(TutorialFaultTest, TheServerComesOnlyAfterTheIslandIsDue) {
    // The server is gone before the first launch, so the client has to begin the tutorial without
    // ever having had a connection.
    KillServer();
    Launch();
    WaitForScene(SceneType::Game);
    Walker.WalkTo(TutorialStep::Building);
    StepSeconds(5);
    ReviveServer();
    ExpectToReachTheFirstGame();
}

/// The parameter counts the prompts of the tutorial: the confirmation of the build, the attack, and its reward.
struct TutorialOutageTest : TutorialFaultTest, testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(, TutorialOutageTest, testing::Values(4, 6, 7), testing::PrintToStringParamName());

TEST_P(TutorialOutageTest, TheServerDiesJustAsAPromptIsObeyed) {
    StartAsNewcomer();
    int prompts = 0;
    Walker.OnPrompt = [&](TutorialPrompt) { ++prompts; };
    Walker.WalkUntil([&] { return prompts == 1; });
    // As if the cards had been played too: such a newcomer gets no automatic retry, only the button.
    Resolve<TutorialData>().SetState(TutorialState::FirstTime);
    // A prompt is not yet counted while it waits to be obeyed: for parameter 4, the walk stops
    // with three counted and the fourth showing.
    Walker.WalkUntil([&] { return prompts == GetParam() - 1 && Walker.Prompt(); });
    StepSeconds(1);

    const TutorialPrompt prompt = Walker.Prompt().value();
    // The silent link swallows whatever the tap sends, so the server dies without having heard of
    // it.
    Server().SetLink(PlayerId(), Link::Silent);
    prompt == TutorialPrompt::Collect ? Tap("Collect/Claim") : Walker.Obey(prompt);
    KillServer();
    StepSeconds(8);
    ReviveServer();
    // The button is pressed only if it is there, as the client may also reconnect without it.
    if (Find("ReconnectPopup/Reconnect")) Tap("ReconnectPopup/Reconnect");
    ExpectToReachTheFirstGame();
}

TEST_F(TutorialFaultTest, TheServerDiesDuringTheCardGame) {
    Walker.WantsCardGame = true;
    StartAsNewcomer();
    Walker.WalkTo(TutorialStep::SelectDiscard);
    KillServer();
    StepSeconds(8);
    ReviveServer();
    if (Find("ReconnectPopup/Reconnect")) Tap("ReconnectPopup/Reconnect");
    // The lesson must continue to a later step of the card game after the outage.
    Walker.WalkTo(TutorialStep::CallSkerrow);
}

}  // namespace
}  // namespace Testing
