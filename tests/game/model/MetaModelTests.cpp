/*
 * Checks the models around the card game: building flows, friend challenges, rewards, countdowns,
 * leaderboards and reading a user from JSON. The first three have fixtures on top of SignalLog,
 * which turns each chosen signal into a line of text. A test drives a model and compares the lines
 * from Take, which also empties the log, so the order and the absence of signals are checked
 * together. Time is moved by hand through ManualClock, and the server's answers are played by
 * calling the models' handlers.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/Format.h"
#include "engine/di/SignalBus.h"
#include "game/model/adapters/SignalsAdapters.h"
#include "game/model/challenges/ChallengeManager.h"
#include "game/model/islands/ConstructionManager.h"
#include "game/model/rewards/RewardsData.h"
#include "game/model/signals/FriendSignals.h"
#include "game/model/social/LeaderboardData.h"
#include "game/model/user/FacebookUser.h"
#include "game/model/user/MerrinsGift.h"
#include "game/model/user/TimerProperty.h"
#include "support/base/ManualClock.h"

namespace Skerrow::Game {
namespace {

using Base::TimeSpan;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the signals that a test asks for, each as a line of text.
class SignalLog : public testing::Test, private Base::Owner {
protected:
    // Calls describe while the signal is being sent, so the line shows the state at that moment
    // and not at the end of the test.
    template <class Signal>
    void Note(auto describe) {
        bus.Declare<Signal>();
        Keep(bus.Subscribe<Signal>([this, describe](const Signal& signal) { _lines.push_back(describe(signal)); }));
    }

    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

    Engine::SignalBus bus;

private:
    std::vector<std::string> _lines;
};

class Constructions : public SignalLog {
protected:
    Constructions() {
        // Three slots, 0 to 2. Slot 1 holds -2, and the flow built on it below is a repair; slot 2
        // holds the 3 that appears later as its skin.
        island->Decors = {0, -2, 3};
        Note<ConstructionFlowStateChangeSignal>([this](const auto& signal) {
            const ConstructionFlow& flow = *signal.ConstructionFlow;
            return Base::Format("slot {0} {1} skin {2}, {3} open", flow.DecorIndex, flow.FlowState(),
                                flow.SkinSelection(), manager.ActiveConstructionCount());
        });
    }

    // bus lives in the base class, so it exists before the manager that is built from it and
    // outlives it.
    ConstructionManager manager{bus};
    const IslandPtr island = std::make_shared<Island>(100, 1, 1, 3);
};

TEST_F(Constructions, AFlowIsSignalledAtEachChangeAndLeavesBeforeItsLast) {
    // The manager is the only holder, and lets go in the middle of the last change.
    ConstructionFlow& flow = *manager.Construct(island, 1);
    EXPECT_TRUE(flow.IsRepair);
    EXPECT_EQ(manager.Construct(island, 1).get(), &flow);
    flow.SetSkinSelection(2);
    flow.SetFlowState(ConstructionFlowState::WaitingForConfirmation);
    // Failed closes the flow, so the plain reference must not be used after this line.
    flow.SetFlowState(ConstructionFlowState::Failed);
    EXPECT_THAT(Take(), ElementsAre("slot 1 SelectionPending skin 2, 1 open",
                                    "slot 1 WaitingForConfirmation skin 2, 1 open", "slot 1 Failed skin 2, 0 open"));
}

TEST_F(Constructions, AConfirmationNobodyWaitedForPlaysAWholeFlow) {
    // No Construct came before, so the manager opens a flow itself, takes the skin from 0 to 3 and
    // closes it, with one signal for each step.
    manager.OnConstructionConfirmed({island, 2});
    EXPECT_THAT(Take(), ElementsAre("slot 2 SelectionPending skin 0, 1 open", "slot 2 SelectionPending skin 3, 1 open",
                                    "slot 2 Succeeded skin 3, 0 open"));

    for (const int missingSlot : {-1, 3}) manager.OnConstructionConfirmed({island, missingSlot});
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Constructions, LosingTheConnectionCancelsEveryFlow) {
    manager.Construct(island, 0);
    // A copy of the island counts as another island, so slot 0 has two flows at once.
    manager.Construct(std::make_shared<Island>(*island), 0);
    Take();

    manager.OnConnectionStateChange({.State = ConnectionState::Connected});
    EXPECT_THAT(Take(), IsEmpty());
    // Each flow leaves before its own signal is sent, so the first line still counts one open and
    // the second none.
    manager.OnConnectionStateChange({.State = ConnectionState::Connecting});
    EXPECT_THAT(Take(), ElementsAre("slot 0 Canceled skin 0, 1 open", "slot 0 Canceled skin 0, 0 open"));
}

class FriendChallenges : public SignalLog {
protected:
    FriendChallenges() {
        Note<ChallengeInvitationReceivedSignal>([](const auto& signal) { return "received " + Pair(signal); });
        Note<SendChallengeRequestSignal>([](const auto& signal) { return "sent " + Pair(signal); });
        Note<ChallengeInvitationAnswerSignal>(
            [](const auto& signal) { return Base::Format("answer {0} {1}", Pair(signal), signal.Type); });
        Note<ChallengeInvitationAnswerConfirmedSignal>(
            [](const auto& signal) { return Base::Format("confirmed {0} {1}", Pair(signal), signal.Type); });
    }

    static std::string Pair(const auto& signal) {
        return Base::Format("{0}>{1}", signal.Challenge->From.UserId, signal.Challenge->To.UserId);
    }

    // Without an expiry the challenge cannot time out during a test. Each call makes a new object,
    // so a match with a held challenge rests on its contents and not on its address.
    static ChallengePtr Between(int from, int to, Base::DateTime expiry = Base::DateTime::Max()) {
        return std::make_shared<Challenge>(UserData(from, "From"), UserData(to, "To"), expiry);
    }

    Testing::ManualClock clock;
    ChallengeManager manager;
    ChallengeManagerSignalsAdapter adapter{bus, manager};
};

TEST_F(FriendChallenges, AnInvitationTimesOutOnceJustAfterItsExpiry) {
    manager.ReceiveChallenge(Between(2, 1, Base::Clock::Now() + TimeSpan::FromSeconds(30)));
    // At 30 seconds exactly the invitation still stands; at 31 it times out, and the second Tick
    // finds it gone.
    clock.AdvanceSeconds(30);
    manager.Tick();
    EXPECT_THAT(Take(), ElementsAre("received 2>1"));

    clock.AdvanceSeconds(1);
    manager.Tick();
    manager.Tick();
    EXPECT_THAT(Take(), ElementsAre("confirmed 2>1 Timeout"));
}

TEST_F(FriendChallenges, ChallengingTheInviterAcceptsInstead) {
    manager.ReceiveChallenge(Between(2, 1));
    // 2 has already invited 1, so this request accepts that invitation and is not sent; 3 has not,
    // so the next one goes out.
    manager.RequestChallenge(Between(1, 2));
    manager.RequestChallenge(Between(1, 3));
    EXPECT_THAT(Take(), ElementsAre("received 2>1", "answer 2>1 Accept", "sent 1>3"));
}

TEST_F(FriendChallenges, OnlyAChallengeThatIsHeldCanBeConfirmed) {
    manager.ReceiveChallenge(Between(2, 1));
    manager.ReceiveChallenge(Between(4, 1));
    manager.RequestChallenge(Between(1, 3));
    Take();

    // Null is passed over. The invitation from 4 took the place of the one from 2, so 2>1 is no
    // longer held, and the second 4>1 comes after the first has removed it.
    for (const ChallengePtr& challenge : {ChallengePtr(), Between(2, 1), Between(1, 3), Between(4, 1), Between(4, 1)}) {
        manager.ReceiveChallengeInvitationAnswerConfirmation(challenge, ChallengeAnswerType::Reject);
    }
    EXPECT_THAT(Take(), ElementsAre("confirmed 1>3 Reject", "confirmed 4>1 Reject"));
    EXPECT_TRUE(manager.LastRequestedChallenge);
}

class Rewards : public SignalLog {
protected:
    using enum PendingRewardType;

    Rewards() {
        Note<RewardGainSignal>([](const auto& signal) { return "gain " + Base::ToString(signal.PendingReward->Type); });
        Note<RewardClaimRequestSignal>(
            [](const auto& signal) { return "claim " + Base::ToString(signal.PendingReward->Type); });
    }

    void Add(PendingRewardType type) { rewards.AddReward(std::make_shared<PendingReward>(type, true)); }
    void Confirm(PendingRewardType type) {
        rewards.OnClaimRewardConfirmed({std::make_shared<PendingReward>(type, false)});
    }

    RewardsData rewards{bus};
};

TEST_F(Rewards, OneBundleOfAKindIsHeldUntilItsClaimIsConfirmed) {
    Add(Attack);
    // A second bundle of a kind already held is dropped without a signal, and claiming a kind that
    // is not held asks for nothing.
    Add(Attack);
    rewards.ClaimReward(Raid);
    rewards.ClaimReward(Attack);
    EXPECT_TRUE(rewards.HasReward(Attack));
    Confirm(Attack);
    EXPECT_FALSE(rewards.HasReward(Attack));
    Add(Attack);
    EXPECT_THAT(Take(), ElementsAre("gain Attack", "claim Attack", "gain Attack"));
}

TEST_F(Rewards, BundlesWaitInTheOrderOfTheirComingAsOnTheServer) {
    for (const auto type : {Raid, GameEnd, Attack}) Add(type);
    // The second GameEnd finds nothing to remove, so Attack alone is left in front of the three
    // that follow.
    for (const auto type : {Raid, GameEnd, GameEnd}) Confirm(type);
    for (const auto type : {Revenge, ThemeReward, WinnerBonus}) Add(type);

    std::vector<PendingRewardType> order;
    while (const PendingRewardPtr first = rewards.GetFirstReward()) Confirm(order.emplace_back(first->Type));
    EXPECT_THAT(order, ElementsAre(Attack, Revenge, ThemeReward, WinnerBonus));
}

TEST_F(Rewards, AClaimForAYoungerBundleIsAskedAgainOnceTheServerHasPaidTheOlderOne) {
    for (const auto type : {GameEnd, Attack, ThemeReward, Raid}) Add(type);
    Take();
    // As the server answers a claim: with the oldest reward that it holds, which a loss never is.
    const auto answer = [this] {
        rewards.OnClaimAnswered();
        Confirm(rewards.GetFirstServerReward()->Type);
    };

    // The server pays the older Attack first, so ThemeReward is claimed a second time; the next
    // answer pays it, and Raid stays unclaimed.
    rewards.ClaimReward(ThemeReward);
    answer();
    EXPECT_THAT(Take(), ElementsAre("claim ThemeReward", "claim ThemeReward"));
    answer();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_FALSE(rewards.HasReward(ThemeReward));

    // Pressed twice before the first answer: the second claim is still on its way, and fetches it.
    Add(Attack);
    // Raid is now the oldest, so the first answer pays it and the second pays Attack. No third
    // claim is sent, as the second is still open.
    rewards.ClaimReward(Attack);
    rewards.ClaimReward(Attack);
    answer();
    answer();
    EXPECT_THAT(Take(), ElementsAre("gain Attack", "claim Attack", "claim Attack"));
    EXPECT_FALSE(rewards.HasReward(Raid));
    EXPECT_FALSE(rewards.HasReward(Attack));
    EXPECT_TRUE(rewards.HasReward(GameEnd));
}

TEST_F(Rewards, ALoginKeepsTheRewardThatTheServerStillHoldsAndALoss) {
    for (const auto type : {GameEnd, Attack, Raid, ThemeReward}) Add(type);
    const PendingRewardPtr raid = rewards.TryGetReward(Raid);
    rewards.ClaimReward(ThemeReward);
    Take();

    // Drops Attack and ThemeReward but keeps the very Raid object, and forgets the open claim for
    // ThemeReward.
    rewards.KeepOnlyServerReward(Raid);
    EXPECT_EQ(rewards.GetFirstServerReward(), raid);
    EXPECT_FALSE(rewards.HasReward(Attack));
    EXPECT_FALSE(rewards.HasReward(ThemeReward));
    Confirm(Raid);
    EXPECT_THAT(Take(), IsEmpty()) << "the claim asked for before the login is not asked again";

    Add(Attack);
    // No value means that the server holds nothing, so Attack goes too, while GameEnd stays.
    rewards.KeepOnlyServerReward(std::nullopt);
    EXPECT_FALSE(rewards.GetFirstServerReward());
    EXPECT_TRUE(rewards.HasReward(GameEnd));
}

TEST(Countdowns, RunOnBetweenTheServersReports) {
    Testing::ManualClock clock;
    TimerProperty timer;
    MerrinsGift gift;
    // Neither needs a tick: the time left follows the clock, 60 - 15 = 45, then 60 - 65 = -5,
    // which is not held at 0. The gift is not yet ready at exactly 15 seconds.
    timer.SetLastRemainingTime(TimeSpan::FromSeconds(60));
    gift.Fill({RewardEntryType::Coin, 50}, TimeSpan::FromSeconds(15));

    clock.AdvanceSeconds(15);
    EXPECT_EQ(timer.RemainingTime().TotalSeconds(), 45);
    EXPECT_FALSE(gift.IsReady());
    clock.AdvanceSeconds(50);
    EXPECT_EQ(timer.RemainingTime().TotalSeconds(), -5);
    EXPECT_TRUE(gift.IsReady());
}

TEST(LeaderboardData, ReplacesOnlyTheListsThatItIsGiven) {
    const auto entry =
        std::make_shared<LeaderboardEntry>(UserData(2, "Ada"), 9, LeaderboardEntry::FriendStatus::InGame);
    LeaderboardData data;
    data.Fill({{LeaderboardType::Friends, {entry}}, {LeaderboardType::Global, {entry}}});
    // An empty list replaces the old one, while a list left out is kept. GetList returns null for
    // a type that was never filled, which differs from an empty list.
    data.Fill({{LeaderboardType::Friends, {}}});
    EXPECT_THAT(data.GetList(LeaderboardType::Friends)->Entries, IsEmpty());
    EXPECT_THAT(data.GetList(LeaderboardType::Global)->Entries, ElementsAre(entry));
    EXPECT_EQ(data.GetList(LeaderboardType::Country), nullptr);
}

TEST(FacebookUser, IsReadFromAJsonObjectOnly) {
    const auto user = FacebookUser::FromJson(R"({"id":"7","email":"a@b.c","picture":{"data":{"width":50}}})");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->email, "a@b.c");
    EXPECT_EQ(user->picture.data.width, 50);
    // null and [] are valid JSON but not objects, and the last text breaks off after a key, so
    // none of them gives a user.
    for (const char* text : {"", "null", "[]", R"({"email":)"}) EXPECT_FALSE(FacebookUser::FromJson(text)) << text;
}

}  // namespace
}  // namespace Skerrow::Game
