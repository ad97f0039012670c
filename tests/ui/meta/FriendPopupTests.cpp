/*
 * Covers the leaderboard with its challenges, the invitation panel, challenges that come in, and
 * the advertisement that pays a start. A challenge sent from a row locks the leaderboard until it
 * is cancelled, answered or lost with the connection, and the row buttons show which state holds.
 * Challenges from others are shown on the main screen, held back during an attack, and need a
 * start to be accepted. The scripted host answers decide how a sent challenge ends, while recorded
 * signals show what was reported about it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Format.h"
#include "game/model/ads/ISkerrowAdManager.h"
#include "game/model/ads/SkerrowAdData.h"
#include "game/model/app/ConnectionData.h"
#include "game/model/app/GameServerData.h"
#include "game/model/app/LoadingData.h"
#include "game/model/challenges/ChallengeManager.h"
#include "game/model/signals/FriendSignals.h"
#include "game/model/signals/InviteSignals.h"
#include "game/model/signals/SceneSignals.h"
#include "game/model/user/MyUserData.h"
#include "platform/share/DesktopShareSdk.h"
#include "shell/sdk/IKorvanePackageProvider.h"
#include "support/game/MenuFixture.h"
#include "ui/meta/friends/LeaderboardEntryView.h"
#include "ui/meta/state/MainScreenData.h"

namespace Skerrow::Game::Views {
namespace {

using namespace std::chrono_literals;
using LocalServer::HostAnswer;
using testing::ElementsAre;
using testing::Field;

void LeaveStarts(LocalServer::Player& player, int amount) {
    // The next start is four minutes off, far beyond the waits in these tests, so the amount
    // changes only through what a test does.
    player.Starts = {.Amount = amount, .NextAt = LocalServer::Now() + 4min};
}

struct FriendPopupTest : testing::Test, Testing::MenuFixture {
    void OpenLeaderboard(HostAnswer answer, Arrangement arrange = {}) {
        StartMenu(std::move(arrange));
        // The answer is scripted after the menu has started and before the list opens, so it is in
        // place for the first challenge sent.
        Script().HostsAnswer = answer;
        TapAndSettle("LeaderboardButton");
    }

    /// A letter for each row that has a button: Send, Passive or Cancel.
    std::string Buttons() {
        std::string letters;
        for (const auto* button :
             Get("Leaderboard/List").FindAllInChildren<Engine::Button>(Engine::Search::ActiveOnly)) {
            // The first letter of the button's object name stands for the row, so the string
            // follows the order of the list. SSSP means three players who can be challenged and
            // one who cannot.
            letters += button->Object().Name().front();
        }
        return letters;
    }

    void Invite(std::string name, double seconds) {
        // The invitation goes straight to the manager and bypasses the server, so a test can
        // choose an expiry of half a second.
        const Base::DateTime expiry = Base::Clock::Now() + Base::TimeSpan::FromSeconds(seconds);
        Resolve<ChallengeManager>().ReceiveChallenge(
            std::make_shared<Challenge>(UserData(77, std::move(name)), Resolve<MyUserData>(), expiry));
    }

    // Matches on the action alone and leaves the signal's other fields open.
    auto Tracked(ChallengeAction action) { return Field(&ChallengeKtrackSignal::Action, action); }
};

TEST_F(FriendPopupTest, APendingChallengeHoldsTheLeaderboardUntilItIsCancelled) {
    OpenLeaderboard(HostAnswer::Ignore);
    EXPECT_TRUE(Shows("ONLINE: 4"));
    Fire(FriendStatusChangeSignal{.Status = 2, .OnlineCount = 4, .Uid = HousePlayer("Pippa")});
    EXPECT_EQ(Buttons(), "SSSP");

    Tap("Leaderboard/SendChallenge");
    // The challenged row offers Cancel and the others turn passive, so a second challenge cannot
    // be sent while one is pending.
    EXPECT_EQ(Buttons(), "CPPP");
    // Close, another tab, a tap outside and Escape are tried in a row. None may take effect, or
    // the pending challenge would lose its Cancel button.
    Tap("Leaderboard/Close");
    Tap("Leaderboard/Tab1");
    TapAt({270, 10});
    PressKey(Engine::Key::Escape);
    Settle();
    EXPECT_EQ(Buttons(), "CPPP");

    TapAndSettle("Leaderboard/CancelChallenge");
    // Pippa's row was passive before the challenge and is passive again, so the rows go back to
    // their own state and not all to Send.
    EXPECT_EQ(Buttons(), "SSSP");
    Tap("Leaderboard/Tab1");
    EXPECT_TRUE(Shows("FULL RANKING COMING SOON"));
    PressKey(Engine::Key::Escape);
    Settle();
    EXPECT_FALSE(Find("Leaderboard"));
}

TEST_F(FriendPopupTest, AChallengeEndsWithTheConnectionThatSentIt) {
    OpenLeaderboard(HostAnswer::Ignore);
    Tap("Leaderboard/SendChallenge");
    Server().Drop(PlayerId());
    // The loss has to be seen first. Waiting for the connection straight away could succeed on the
    // old one, before the drop is noticed.
    WaitUntil([this] { return Resolve<ConnectionData>().State() == ConnectionState::NotConnected; });
    WaitUntilConnected();
    WaitUntil([this] { return Resolve<LoadingData>().State() == LoadingState::NotLoading; });

    EXPECT_FALSE(Find("Leaderboard/CancelChallenge"));
    TapAndSettle("Leaderboard/Close");
    EXPECT_FALSE(Find("Leaderboard"));
}

TEST_F(FriendPopupTest, AChallengeOutlastsANewListAndEndsWithItsAnswer) {
    OpenLeaderboard(HostAnswer::Ignore);
    const auto& lists = Record<LeaderboardRequestSignal>();
    const auto& tracked = Record<ChallengeKtrackSignal>();
    Tap("Leaderboard/SendChallenge");

    // The status change makes the leaderboard ask for a new list. The one request recorded is that
    // one, as recording began after the first list had opened.
    Fire(FriendStatusChangeSignal{.Status = 0, .OnlineCount = 5, .Uid = HousePlayer("Wren")});
    Settle();
    EXPECT_EQ(lists.size(), 1u);
    EXPECT_EQ(Buttons(), "CPPP");

    Resolve<ChallengeManager>().FailChallengeRequest(ChallengeFailReason::LowEnergy);
    EXPECT_EQ(Buttons(), "SSSS");
    // The refusal for low energy is tracked as the opponent having no start. The new list in
    // between adds no entry.
    EXPECT_THAT(tracked, ElementsAre(Tracked(ChallengeAction::Send), Tracked(ChallengeAction::No_Start_Opponent)));
}

TEST_F(FriendPopupTest, ARejectedChallengeFreesTheListAndAnAcceptedOneStartsAGame) {
    OpenLeaderboard(HostAnswer::Reject);
    Tap("Leaderboard/SendChallenge");
    WaitUntil([&] { return Buttons() == "SSSS"; }, 10);

    // The answer is switched before the second challenge goes out. That the button works at all
    // shows that the rejection has released the list.
    Script().HostsAnswer = HostAnswer::Accept;
    Tap("Leaderboard/SendChallenge");
    WaitForScene(SceneType::Game);
}

TEST_F(FriendPopupTest, AChallengeWithoutStartsOffersTheInvitationLink) {
    OpenLeaderboard(HostAnswer::Accept, [](LocalServer::Player& player) { LeaveStarts(player, 0); });
    const auto& events = Record<InvitePanelSignal>();
    auto& sharing = Resolve<Platform::DesktopShareSdk>();

    TapAndSettle("Leaderboard/SendChallenge");
    EXPECT_TRUE(Shows("NEED MORE STARTS?"));
    // Without a start nothing is sent, so there is no challenge left to cancel.
    EXPECT_FALSE(Resolve<ChallengeManager>().LastRequestedChallenge);

    // Marked as missing, the service still leads to one recorded share with the full text and
    // link.
    sharing.MissingServices = {Platform::ShareService::Twitter};
    TapAndSettle("Invite/Twitter");
    ASSERT_EQ(sharing.Shares.size(), 1u);
    EXPECT_EQ(sharing.Shares[0].Content.Text,
              Base::Format("Play Skerrovix with me!\n{0}friend/wrap/{1}/4", Resolve<GameServerData>().WebUrl(),
                           Resolve<IKorvanePackageProvider>().Kid()));

    Settle();
    TapAndSettle("Leaderboard/InviteSmall");
    EXPECT_TRUE(Shows("INVITE FRIENDS"));
    TapAndSettle("Invite/Close");

    using enum InvitePanelEventType;
    const auto event = [](InvitePanelEventType type, InviteContext context) {
        return testing::AllOf(Field(&InvitePanelSignal::Event, type), Field(&InvitePanelSignal::Context, context));
    };
    // The panel opened for lack of starts reports just the share. The one opened from the
    // leaderboard reports being shown and dismissed. The context tells them apart, and a further
    // event would fail the match.
    EXPECT_THAT(events, ElementsAre(event(Share, InviteContext::NeedStarts), event(Show, InviteContext::Leaderboard),
                                    event(Dismiss, InviteContext::Leaderboard)));
}

TEST_F(FriendPopupTest, AnInvitationIsAcceptedOnlyWithAStart) {
    StartMenu();
    const auto& tracked = Record<ChallengeKtrackSignal>();
    Server().SendChallenge(HousePlayer("Otto"), PlayerId());
    // The starts are taken away after the challenge was sent, so accepting has to go by the amount
    // at the moment of the tap.
    Server().Edit(PlayerId(), [](LocalServer::Player& player) { LeaveStarts(player, 0); });
    Settle();
    EXPECT_EQ(TextOf("Challenge/Name"), "Otto");

    TapAndSettle("Challenge/Accept");
    EXPECT_TRUE(Shows("NOT ENOUGH START"));
    // The popup outlived the refused acceptance, so it can still be declined.
    TapAndSettle("Challenge/Decline");
    EXPECT_FALSE(Find("Challenge"));

    Server().Edit(PlayerId(), [](LocalServer::Player& player) { LeaveStarts(player, 1); });
    Server().SendChallenge(HousePlayer("Otto"), PlayerId());
    Settle();
    Tap("Challenge/Accept");
    WaitForScene(SceneType::Game);
    // The attempt without a start leaves no entry: there is one for declining and one for the
    // acceptance that worked.
    EXPECT_THAT(tracked, ElementsAre(Tracked(ChallengeAction::Cancel), Tracked(ChallengeAction::Accept)));
}

TEST_F(FriendPopupTest, InvitationsWaitForTheEndOfAnAttackUnlessTheyExpire) {
    StartMenu();
    MainScreenData& screen = Resolve<MainScreenData>();

    screen.SetState(MainScreenState::AttackRaid);
    // Two are queued, so an expired first one must not simply make way for an expired second.
    Invite("First", 0.5);
    Invite("Second", 0.5);
    Settle();
    screen.SetState(MainScreenState::Default);
    EXPECT_FALSE(Find("Challenge"));

    screen.SetState(MainScreenState::AttackRaid);
    Invite("<color=#FF0000>Third", 15);
    EXPECT_FALSE(Find("Challenge"));
    screen.SetState(MainScreenState::Default);
    // The name comes through with its markup as plain characters, and the popup opens as soon as
    // the attack state ends.
    EXPECT_EQ(TextOf("Challenge/Name"), "<color=#FF0000>Third");
}

TEST_F(FriendPopupTest, TheEnergyAdIsOfferedAtItsAmountsAndPaysOneStart) {
    StartAsReturningPlayer([](LocalServer::Player& player) { LeaveStarts(player, 3); });
    const auto comeBack = [&] {
        // Fakes the return from a game to the menu, the moment at which the advertisement may be
        // offered. With 3 starts it is not, with 5 it is.
        Fire(SceneChangeCompleteSignal{SceneType::Game, SceneType::MainMenu});
        Settle();
    };
    comeBack();
    EXPECT_FALSE(Find("EnergyAd"));

    Server().Edit(PlayerId(), [](LocalServer::Player& player) { LeaveStarts(player, 5); });
    Settle();
    // Read before watching, so that the last check compares against the day's remaining amount at
    // that point and not a fixed number.
    const int adsLeft = Resolve<SkerrowAdData>().GetRemainingAdAmount(SkerrowAdType::Energy);
    comeBack();
    Tap("EnergyAd/Watch");
    // The reward arrives some time after the tap: 5 starts become 6 of 10.
    WaitUntil([&] { return TextOf("Starts/Meter") == "6/10"; }, 10);
    EXPECT_EQ(Resolve<SkerrowAdData>().GetRemainingAdAmount(SkerrowAdType::Energy), adsLeft - 1);
}

}  // namespace

}  // namespace Skerrow::Game::Views
