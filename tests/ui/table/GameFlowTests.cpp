/*
 * Plays whole games against a scripted bot on a local server and checks that the table keeps up
 * with the server through the deal, throws, calls, passes, timeouts, endings and lost connections.
 * A test seats or deals the players, makes moves for either side, steps the clock and then looks
 * at labels, counters, signals and the server's own table. Signals are recorded before the action
 * that fires them, and the recordings keep growing as the game runs. Cards are written as numbers:
 * the last digit is the rank and the hundreds tell the four cards of a rank apart, so 204 is a
 * four.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/host/FrameClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/app/SceneData.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/signals/TableSignals.h"
#include "game/model/table/TableData.h"
#include "game/model/table/TimerData.h"
#include "game/model/table/TurnData.h"
#include "support/game/TableFixture.h"
#include "ui/table/balloon/BoardBalloonView.h"
#include "ui/table/cards/CardViewsData.h"
#include "ui/table/flow/GameController.h"

namespace Skerrow::Game {
namespace {

using Controllers::GameController;
using testing::ElementsAre;

struct GameFlowTest : testing::Test, Testing::TableFixture {
    // Cuts the player's connection and returns once the client has resumed and the game scene is
    // up. Recording starts before the drop, so a quick reconnect cannot slip by unseen.
    void DropAndResume() {
        const auto& resumed = Record<ReconnectSignal>();
        Server().Drop(PlayerId());
        WaitUntil([&] { return !resumed.empty(); });
        WaitForScene(SceneType::Game);
    }

    // Waits for the closing message and then brackets the way out: the table must still be up
    // after 1.6 seconds and the main menu must have replaced it by 2.1. Calling it later than the
    // message would shift both limits.
    void ExpectTheEnd(const std::string& message) {
        WaitUntil([&] { return Label("Balloon/Message") == message; });
        EXPECT_EQ(Counter("PileInfo"), "");
        StepSeconds(1.6);
        EXPECT_EQ(Resolve<SceneData>().CurrentScene, SceneType::Game);
        StepSeconds(0.5);
        EXPECT_EQ(Resolve<SceneData>().CurrentScene, SceneType::MainMenu);
    }
};

TEST_F(GameFlowTest, TheDealAlternatesOnTimeAndCountsTheDeckDown) {
    SitDown(Opener::Me);
    const double start = Engine::Time().Now();
    EXPECT_EQ(Counter("DeckInfo"), "32");

    const auto& dealt = Record<InitialCardDrawSignal>();
    for (int count = 1; count <= 20; ++count) {
        EXPECT_EQ(Game().State(), GameState::None);
        WaitUntil([&] { return std::ssize(dealt) == count; });
        // The first card comes 0.5 seconds after sitting down and the twentieth at 4.3. Odd cards
        // go to the player, who opens here, which leaves ten each and 12 in the deck.
        EXPECT_NEAR(Engine::Time().Now() - start, 0.3 + 0.2 * count, 0.03);
        EXPECT_EQ(&dealt.back().Player == &Me(), count % 2 == 1);
        EXPECT_EQ(Counter("DeckInfo"), std::to_string(32 - count));
    }
    EXPECT_EQ(Game().State(), GameState::RoundStart);
    ExpectTheTableAsTheServerHasIt();
}

TEST_F(GameFlowTest, AMoveDuringTheDealBringsItToItsEndFirst) {
    SitDown(Opener::Bot);
    // At a fifth of the speed the deal is stretched, so the bot's throw arrives while cards are
    // still being handed out.
    Engine::Time().SetScale(0.2f);
    BotPlays(Move::Throw({104, 204}, 4));
    Engine::Time().SetScale(1);
    ExpectTheTableAsTheServerHasIt();
    EXPECT_TRUE(Find("PutDown"));
}

TEST_F(GameFlowTest, ACallRevealsTheThrowAndTheLoserTakesThePileTwoSecondsLater) {
    Deal(Opener::Me);
    Throw({101}, 1);
    // A rank of 0 goes along with the rank already claimed, here 1. The 4 and the 6 are therefore
    // a bluff, and the call is right.
    BotPlays(Move::Throw({104, 206}, 0));
    Call();
    for (const CardPtr& card : Board().LastPlayedCards) {
        EXPECT_EQ(Resolve<CardViewsData>().TryGetView(card)->Location(), CardLocation::FlippedUp);
    }
    EXPECT_EQ(Board().LastPlayedCards.at(1)->Rank, Rank::Six);
    StepSeconds(1.9);
    EXPECT_EQ(Label("Balloon/Message"), "SKERROW");
    // The bot is down to 8 after throwing two of its ten. The pile of three, one card from the
    // player and two of its own, then brings it to 11.
    EXPECT_EQ(Bot().CardAmount(), 8);
    StepSeconds(0.15);
    EXPECT_EQ(Bot().CardAmount(), 11);
    ExpectTheTableAsTheServerHasIt();

    // Now the other way round: the bot catches the player's false 3 and so opens the next round,
    // with a true 7 that the player calls in vain.
    Throw({102}, 3);
    BotPlays(Move::Call());
    Settle();
    BotPlays(Move::Throw({207}, 7));
    Call();
    StepFrames(2);
    EXPECT_EQ(Label("Balloon/Message"), "TRUTH");
    ExpectTheTableAsTheServerHasIt();
    StepSeconds(0.4);
    EXPECT_FALSE(Find("Balloon"));
}

TEST_F(GameFlowTest, TappingTheBalloonCallsAThrowButNotAMessage) {
    Deal(Opener::Bot);
    const auto& requests = Record<PlayerMoveRequestSignal>();
    BotPlays(Move::Throw({104, 204}, 5));
    Settle();
    const auto& cards = Resolve<BoardBalloonView>().SpawnedRepresentationCards();
    ASSERT_EQ(cards.size(), 2u);
    // The small cards show the claimed 5 and not the fours that were really thrown.
    EXPECT_EQ(Label("Balloon/MiniCard/Rank"), "5");

    Tap("Balloon/Bubble");
    WaitUntil([&] { return Label("Balloon/Message") == "SKERROW"; });
    StepSeconds(2.2);
    ASSERT_EQ(Game().CurrentPlayer(), &Me());
    // The bot has taken the pile by now and the player is on turn, so there is no throw left to
    // call and the request count stays at one.
    Tap("Balloon/Bubble");
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(GameFlowTest, APassDrawsACardAndSweepsThePileWithDustAndSound) {
    Deal(Opener::Bot);
    BotPlays(Move::Throw({104, 204}, 4));
    // Declared before the subscription whose callback refers to it, so that it is destroyed after
    // it.
    std::vector<std::string> sounds;
    const Base::Subscription listening = Engine::AudioDevice::Find()->OnPlay.Subscribe(
        [&](const Engine::AudioClip& clip) { sounds.push_back(clip.Key()); });

    Pass();
    EXPECT_EQ(Counter("PileInfo"), "");
    // The pile's counter clears at once, while the dust follows within the next half second.
    // Checking both moments keeps the cloud from coming too early.
    EXPECT_FALSE(Find("PassDust/Cloud"));
    StepSeconds(0.5);
    EXPECT_TRUE(Find("PassDust/Cloud"));
    EXPECT_EQ(Label("Balloon/Message"), "PASS");
    EXPECT_THAT(sounds, ElementsAre("PassDrawCard", "Pass"));
    EXPECT_EQ(Me().CardAmount(), 11);
    ExpectTheTableAsTheServerHasIt();
}

TEST_F(GameFlowTest, TheClockRunsOutOnTheSideOfWhoeverIsOnTurn) {
    Deal(Opener::Bot);
    EXPECT_TRUE(Find("OpponentTimer") && !Find("MyTimer"));
    BotPlays(Move::Throw({104}, 4));
    Script().TurnsTimeOut = true;
    const auto& passes = Record<GameMoveSignal<PassMove>>();

    StepSeconds(12);
    EXPECT_FALSE(Find("OpponentTimer"));
    const auto& ring = Get("MyTimer/Ring").GetComponent<Engine::Image>();
    // A fifth of the ring is left after 12 seconds, which fits a turn of 15: 3 / 15 = 0.2.
    EXPECT_NEAR(ring.FillAmount(), 0.2, 0.01);
    EXPECT_GT(ring.Color().R, ring.Color().G) << "it has turned red";

    WaitUntil([&] { return !passes.empty(); }, 4);
    EXPECT_TRUE(passes[0].Move.IsTimeout);
    EXPECT_TRUE(Find("OpponentTimer") && !Find("MyTimer"));
}

TEST_F(GameFlowTest, RunningOutOfCardsWins) {
    MyHand = {101, 201, 301, 401, 102, 202, 302, 402, 103, 203};
    // Cleared because cards such as 201, which the bot throws in other tests, belong to the player
    // here.
    BotHand = {};
    Deal(Opener::Me);
    Throw({101, 201, 301, 401}, 1);
    BotPlays(Move::Pass());
    Throw({102, 202, 302, 402}, 2);
    BotPlays(Move::Pass());
    // Nothing needs to be picked: the last two cards, both threes, are already selected for the
    // player.
    Throw({});
    ExpectTheEnd("YOU WIN");
}

TEST_F(GameFlowTest, TheOpponentRunningOutLosesAndTheLastThrowLiesOpen) {
    MyHand = {};
    BotHand = {101, 201, 301, 401, 102, 202, 302, 402, 103, 203};
    Deal(Opener::Bot);
    BotPlays(Move::Throw({101, 201, 301, 401}, 1));
    Pass();
    BotPlays(Move::Throw({102, 202, 302, 402}, 2));
    Pass();
    BotPlays(Move::Throw({103, 203}, 3));
    StepFrames(3);
    EXPECT_EQ(CardsAt(CardLocation::OpenedFieldPile), 2);
    // Both cards come out as 403, a three as claimed, and not as the 103 and 203 that the bot
    // threw.
    for (const CardPtr& card : Board().LastPlayedCards) EXPECT_EQ(NetworkUtils::ToNetworkValue(*card), 403);
    ExpectTheEnd("YOU LOSE");
}

TEST_F(GameFlowTest, EqualHandsAtTheEndAreADraw) {
    // Nobody has thrown yet, so both sides hold ten cards when the game is cut short.
    Deal(Opener::Me);
    Fire<ForceEndGameSignal>();
    ExpectTheEnd("DRAW");
}

TEST_F(GameFlowTest, AnEndInMidRoundStopsTheClockAndLeavesNothingToCall) {
    // A first game has hints, and this test needs one on the table to see that the end clears it.
    GamesPlayed = 0;
    Deal(Opener::Bot);
    BotPlays(Move::Throw({104}, 4));
    WaitUntil([&] { return FindText("OPPONENT THREW ONE CARD AS 4"); });
    const auto& requests = Record<PlayerMoveRequestSignal>();

    Fire<ForceEndGameSignal>();
    // The bot has nine cards left against the player's ten.
    WaitUntil([&] { return Label("Balloon/Message") == "YOU LOSE"; });
    StepSeconds(1);
    EXPECT_FALSE(Find("MyTimer"));
    EXPECT_FALSE(FindText("OPPONENT THREW ONE CARD AS 4"));
    Tap("Balloon/Bubble");
    EXPECT_TRUE(requests.empty());
}

TEST_F(GameFlowTest, ResumingTakesNoStrangersCountForThePlayers) {
    Deal(Opener::Bot);
    BotPlays(Move::Throw({104}, 4));
    // Neither number is a player at this table. Resuming has to pick the counts by player and not
    // take whatever the dictionary holds.
    for (const std::int64_t stranger : {-1, 1'000'000}) Resolve<TurnData>().UserCardAmountDictionary[stranger] = 3;
    Resolve<ReconnectData>().Hand = MyHand;
    Resolve<ReconnectData>().HasData = true;
    const auto& resumed = Record<ReconnectSignal>();

    // Called directly instead of dropping the socket, so that the controller works on the data
    // planted above. The signal is expected before the call returns.
    Resolve<GameController>().OnConnectionStateChange({.State = ConnectionState::Connected});
    ASSERT_EQ(resumed.size(), 1u);
    ExpectTheTableAsTheServerHasIt();
}

TEST_F(GameFlowTest, ASocketDroppedDuringTheDealResumes) {
    SitDown(Opener::Me);
    // The opener's third card is the fifth of the deal, about 1.3 seconds in, so fifteen are still
    // to come when the socket drops.
    WaitUntil([&] { return Me().CardAmount() == 3; });
    DropAndResume();
    const Base::TimeSpan extra = Resolve<TimerData>().TimeoutTime - Resolve<TurnData>().RemainingTime;
    EXPECT_NEAR(extra.TotalSeconds(), 4, 1) << "the first turn gets five seconds more, and they have begun to run";
    StepSeconds(4);
    ExpectTheTableAsTheServerHasIt();

    Throw({101, 102}, 1);
    BotPlays(Move::Pass());
    ExpectTheTableAsTheServerHasIt();
}

TEST_F(GameFlowTest, AResumedFirstTurnRunsOutWithTheServersClock) {
    Deal(Opener::Me);
    Script().TurnsTimeOut = true;
    StepSeconds(4);
    DropAndResume();
    std::optional<Base::TimeSpan> leftAtThePass;
    // Notes what the client's clock shows at the moment the server's timeout arrives as a move.
    const Base::Subscription listening =
        Game().OnMove.Subscribe([&] { leftAtThePass = Resolve<TimerData>().TimeoutTime; });
    WaitUntil([&] { return leftAtThePass.has_value(); }, 15);
    EXPECT_NEAR(leftAtThePass->TotalSeconds(), 0, 0.2) << "the client's clock must not outlast the server's";
}

TEST_F(GameFlowTest, AResumeDuringARevealRunsOutWithTheServersClock) {
    Deal(Opener::Bot);
    Script().TurnsTimeOut = true;
    BotPlays(Move::Throw({104, 201}, 4));
    Call();
    DropAndResume();
    ASSERT_EQ(Game().CurrentPlayer(), &Me()) << "the call was right";
    std::optional<double> ranOutAt;
    std::optional<double> passedAt;
    const Base::Subscription listening = Game().OnMove.Subscribe([&] { passedAt = Engine::Time().Now(); });
    WaitUntil(
        [&] {
            // Looked at before the pass, so a clock that reaches zero in the same frame still
            // counts. Only the first zero is kept.
            if (!ranOutAt && Resolve<TimerData>().TimeoutTime <= Base::TimeSpan::Zero()) {
                ranOutAt = Engine::Time().Now();
            }
            return passedAt.has_value();
        },
        20);
    ASSERT_TRUE(ranOutAt);
    EXPECT_NEAR(*passedAt - *ranOutAt, 0, 0.2) << "the client's clock must not run out before the server's";
}

TEST_F(GameFlowTest, ASocketDroppedDuringARevealResumes) {
    Deal(Opener::Bot);
    BotPlays(Move::Throw({104, 204}, 4));
    Call();
    // Recorded from here on, so the cards generated for the original deal do not count and any
    // entry would come from the resume.
    const auto& generated = Record<GameCardsGeneratedSignal>();
    DropAndResume();
    StepSeconds(2);
    ExpectTheTableAsTheServerHasIt();
    EXPECT_FALSE(Find("Balloon"));
    EXPECT_TRUE(generated.empty());
}

TEST_F(GameFlowTest, ANewLaunchResumesInMidRoundWithTheThrowToCall) {
    Deal(Opener::Me);
    Throw({101}, 1);
    BotPlays(Move::Throw({104, 204, 304}, 0));
    Relaunch();
    WaitForScene(SceneType::Game);
    ExpectTheTableAsTheServerHasIt();
    EXPECT_EQ(Resolve<BoardBalloonView>().SpawnedRepresentationCards().size(), 3u);
    EXPECT_TRUE(Find("PutDown") && Find("MyTimer"));

    Tap("Balloon/Bubble");
    // The three fours were claimed as ones, so the call is right: the bot's seven cards and the
    // pile of four make 11.
    WaitUntil([&] { return Bot().CardAmount() == 11; });
}

TEST_F(GameFlowTest, TheSceneCanBeLeftInMidAnimation) {
    Deal(Opener::Me);
    Throw({101, 102}, 3);
    BotPlays(Move::Pass());
    Fire(EmojiResponseSignal{.EmojiId = 1});
    Fire(WonSkerrowMeterRewardSignal{{RewardEntryType::Coin, 5}, 2});
    // A few frames let the animations begin before the scene goes. The four seconds after it give
    // anything still scheduled time to reach for objects that no longer exist.
    StepFrames(3);
    UnloadScene("Game");
    StepSeconds(4);
    EXPECT_FALSE(Find("Card"));
}

}  // namespace
}  // namespace Skerrow::Game
