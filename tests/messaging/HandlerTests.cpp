/*
 * Feeds decoded server messages to the message handlers, with no socket in between, and checks
 * what they leave: changed models, signals on the bus, game events and log records. A message is
 * written as text fields, encoded to a frame, decoded again and delivered through the rig, so its
 * effects can be checked on the next line. Watched signals and log lines gather in two lists, in
 * the order they occur. The models live in the rig and keep their state between messages, so many
 * tests are sequences in which one message builds on those before.
 */
#include <gmock/gmock.h>

#include "base/Format.h"
#include "game/foundation/logging/Logger.h"
#include "game/model/islands/Island.h"
#include "game/model/rewards/PendingReward.h"
#include "messaging/MessagingRig.h"
#include "messaging/WireJson.h"
#include "support/host/HostFixture.h"

namespace Skerrow::Game::Controllers::Network::Socket {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class HandlerTest : public testing::Test, public Testing::HostFixture {
protected:
    // The logger is reached through static calls and not owned by the fixture, so each test starts
    // it here, before subscribing, and shuts it down in the destructor.
    HandlerTest() {
        Logging::Logger::Initialize();
        _owner.Keep(Logging::Logger::SubscribeToInfoLog([this](const std::string& line) { Records.push_back(line); }));
    }
    ~HandlerTest() override { Logging::Logger::Shutdown(); }

    void Receive(const std::string& type, const std::string& fields) { Rig.Deliver(Decode(FrameOf(type, fields))); }

    void ReceiveFailure(const std::string& type, const std::string& error) {
        Rig.Deliver(Decode(FailureFrameOf(type, error)));
    }

    /// Notes each such signal in `Fired`, as the text that `describe` gives.
    template <class Signal, class Describe>
    void Watch(Describe describe) {
        // `describe` runs while the signal is being raised, so it can also record the state of the
        // models at that moment, as the login test does.
        _owner.Keep(Rig.Get<Engine::SignalBus>().Subscribe<Signal>(
            [this, describe](const Signal& signal) { Fired.push_back(describe(signal)); }));
    }

    template <class Signal>
    void Watch() {
        Watch<Signal>([](const Signal&) { return std::string(Base::TypeName<Signal>()); });
    }

    /// Player 5 against `opponent`.
    static std::string Turn(int id, int owner, int opponent, int mine, int theirs, const std::string& more = "") {
        // Doubled braces give literal ones. `more` lands between the owner and the players, so
        // unless empty it must end in a comma. Turn(8, 5, 9, 1, 5, "stock_pile_size: 2,") gives
        // {turn_id: 8, turn_owner: 5, stock_pile_size: 2, player_gameplay_infos: [{uid: 5,
        // count_of_cards: 1}, {uid: 9, count_of_cards: 5}]}.
        return Base::Format(
            "{{turn_id: {0}, turn_owner: {1}, {5} player_gameplay_infos: "
            "[{{uid: 5, count_of_cards: {3}}}, {{uid: {2}, count_of_cards: {4}}}]}}",
            id, owner, opponent, mine, theirs, more);
    }

    MessagingRig Rig;
    MyUserData& User = Rig.Get<MyUserData>();
    std::vector<std::string> Records;
    std::vector<std::string> Fired;

private:
    // Destroyed first, being declared last, so that no subscription outlives the lists it writes
    // to.
    Base::Owner _owner;
};

TEST_F(HandlerTest, EachMessageWritesOneRecord) {
    Receive("JoinMatchMakingResponse", "success: true");
    ReceiveFailure("RaidResult", "12");
    ReceiveFailure("ChallengeResponse", "NotEnoughCoin");
    Receive("GameEndResponse", "reward: {type: WinnerBonus, reward: [{amount: 7}, {type: Revenge, amount: 1}]}");
    Receive("PingResponse", "");
    // Five messages give five records, but not one each: the end of a game writes its reward and
    // its outcome separately, and the ping writes nothing. A reward entry without a type counts as
    // Coin. The raid's error 12 is logged by number, while NotEnoughCoin adds nothing to its
    // record.
    EXPECT_THAT(Records, ElementsAre("JoinMatchMakingResponse.HasValue: True  Success:True",
                                     "RaidResult.HasValue: False  Error: 12", "ChallengeResponse.HasValue: False",
                                     "GameEndResponse.HasValue: True  Reward:WinnerBonus - Entries:"
                                     "RewardType:Coin|RewardAmount:7,RewardType:Revenge|RewardAmount:1",
                                     "GameEndResponse.HasValue: True  Reason:DeckCardsDepleted Result:Draw"));
}

TEST_F(HandlerTest, TheLoginListsIslandsOldestFirstAndIsReadyBeforeItIsConnected) {
    const std::string completed = "completed_islands: [{island_id: 101}, {island_id: 100}]";
    // Reads the model at the moment the state changes, which proves that island 102 was in place
    // before the connection was announced.
    Watch<ConnectionStateChangeSignal>([this](auto&) { return Base::ToString(User.CurrentIsland()->Id); });
    Receive("AuthenticateResponse", completed + ", user: {island: {theme_id: 1, island_id: 102}}");
    EXPECT_THAT(Fired, ElementsAre("102"));
    EXPECT_EQ(User.Islands.front()->Id, 100);

    // Theme 8 lies past the last theme, so 128 is not added and the newest completed island, 101,
    // becomes current. The size of 2 also shows that a login replaces the list: 102 is gone.
    Receive("AuthenticateResponse", completed + ", user: {island: {theme_id: 8, island_id: 128}}");
    EXPECT_EQ(User.Islands.size(), 2u);
    EXPECT_EQ(User.CurrentIsland()->Id, 101);

    Receive("AuthenticateResponse", "user: {island: {theme_id: 8}}");
    EXPECT_EQ(User.CurrentIsland(), nullptr);
}

TEST_F(HandlerTest, ARefusedLoginGivesUpTheTokenAndTheSocket) {
    Rig.Get<CredentialData>().UserToken.Set("token", Base::TimeSpan::FromHours(1));
    Watch<DisconnectTransportClientSignal>();
    Watch<ConnectionErrorSignal>([](auto& signal) { return Base::ToString(signal.Error); });
    ReceiveFailure("AuthenticateResponse", "None");
    // A failure whose error is None still reports Other, and the disconnect goes out ahead of it.
    EXPECT_THAT(Fired, ElementsAre("DisconnectTransportClientSignal", "Other"));
    EXPECT_FALSE(Rig.Get<CredentialData>().UserToken.Valid());
}

TEST_F(HandlerTest, ANewOrResumedGameForgetsEarlierOpponents) {
    const auto& counts = Rig.Get<TurnData>().UserCardAmountDictionary;
    Receive("AuthenticateResponse", "uid: 5");
    Receive("GameCreatedResponse", "turn_info: {player_gameplay_infos: [{uid: 5}]}");
    EXPECT_EQ(User.GamesPlayed.Value(), 0) << "a game without an opponent is ignored";

    // Two games in a row, against 1 and then 2: the second must replace the counts, or player 1
    // would linger as a third entry.
    Receive("GameCreatedResponse", "turn_info: " + Turn(1, 5, 1, 10, 10));
    Receive("GameCreatedResponse", "turn_info: " + Turn(1, 5, 2, 10, 10));
    EXPECT_EQ(counts, (std::map<std::int64_t, int>{{2, 10}, {5, 10}}));

    // Resuming goes the same way: 9 replaces 2, and the counts 1 and 4 come from the turn in the
    // login.
    Receive("AuthenticateResponse", "uid: 5, player_game_state: {hand: [101], turn_info: " + Turn(7, 5, 9, 1, 4) + "}");
    EXPECT_EQ(counts, (std::map<std::int64_t, int>{{5, 1}, {9, 4}}));
    EXPECT_EQ(Rig.Get<OpponentData>().UserId, 9);
    EXPECT_TRUE(Rig.Get<ReconnectData>().HasData);
}

TEST_F(HandlerTest, MovesBelongToTheTurnThatHasJustEnded) {
    Receive("PassResponse", "");  // Before the cards are laid out there is nobody to move.
    // Turn 7 is the opponent's. Each response brings the turn that comes next, so the move it
    // reports belongs to the one stored before: the throw to turn 7 and player 9, the claim to
    // turn 8 and player 5.
    Receive("AuthenticateResponse",
            "uid: 5, player_game_state: {turn_info: " + Turn(7, 9, 9, 1, 4, "stock_pile_size: 3,") + "}");
    Rig.SitDown({101});
    std::optional<SkerrowMove> call;
    const auto noting = Rig.Get<ISkerrowGame>().OnSkerrowMove.Subscribe([&](auto& move) { call.emplace(move); });
    Watch<GameOverSignal>([](auto& signal) { return Base::Format("{0} {1}", signal.Result, signal.Reason); });

    Receive("ThrowCardResponse",
            "new_turn_info: " +
                Turn(8, 5, 9, 1, 2, "stock_pile_size: 3, thrown_card_len: 2, discard_pile_size: 2, declared_rank: 7,"));
    Receive("ClaimSkerrowResponse",
            "disclosed_cards: [102, 103], cards_given_to_claim_loser: [102, 103], new_turn_info: " +
                Turn(9, 5, 9, 1, 4, "stock_pile_size: 3,"));
    // The message says neither result nor reason. Both come from the last turn, which left 3 cards
    // in the stock and 1 in the player's hand against 4.
    Receive("GameEndResponse", "");

    ASSERT_TRUE(call);
    EXPECT_EQ(call->MoveId, 8);
    // The pile is that of turn 8, before the claim; turn 9 names none.
    EXPECT_EQ(call->TotalPileAmountBeforeCall, 2);
    // Compared by address: the move must refer to the rig's own player, not to an equal copy.
    EXPECT_EQ(&call->Player, &Rig.Get<MyPlayer>());
    EXPECT_EQ(&call->Winner, &Rig.Get<MyPlayer>());
    EXPECT_TRUE(call->IsClaimCorrect);
    EXPECT_THAT(Fired, ElementsAre("Win PlayerCardsDepleted"));
}

TEST_F(HandlerTest, OnlyTheDrawersOwnCardIsTakenFromAPassOrWritten) {
    Receive("AuthenticateResponse",
            "uid: 5, player_game_state: {turn_info: " + Turn(7, 9, 9, 1, 4, "stock_pile_size: 3,") + "}");
    Rig.SitDown({101});
    std::vector<int> drawn;
    const auto noting =
        Rig.Get<ISkerrowGame>().OnPassMove.Subscribe([&](auto& move) { drawn.push_back(move.DrawnCard); });

    // A server may name the opponent's card; it is not the player's to know.
    Receive("PassResponse", "given_card: 308, new_turn_info: " + Turn(8, 5, 9, 1, 5, "stock_pile_size: 2,"));
    Receive("PassResponse", "given_card: 207, new_turn_info: " + Turn(9, 9, 9, 2, 5, "stock_pile_size: 1,"));
    // The first pass ends turn 7, owned by 9, so its card becomes 0. The second ends turn 8, the
    // player's own, so 207 stays. The log follows the same rule.
    EXPECT_THAT(drawn, ElementsAre(0, 207));
    EXPECT_THAT(Records, Not(Contains(HasSubstr("308"))));
    EXPECT_THAT(Records, Contains(HasSubstr("DrawnCard:207")));
}

TEST_F(HandlerTest, ChangedSlotsAreConfirmedAndTheFirstOnesGetTheStars) {
    Receive("AuthenticateResponse", "user: {star: 10, island: {island_id: 100, decors: [0, -2, 3, 0]}}");
    Watch<ConstructionConfirmedSignal>([](auto& signal) { return Base::Format("slot {0}", signal.DecorIndex); });
    Watch<StarGainSignal>([](auto& signal) { return signal.SourceIsRepair ? "repair star" : "star"; });

    // Island 101 is not the current one, so its slots confirm nothing.
    Receive("BuyDecorResponse", "user: {star: 10, island: {island_id: 101, decors: [1, 1, 1, 1]}}");
    EXPECT_THAT(Fired, IsEmpty());
    // From [0, -2, 3, 0], slots 0, 1 and 3 change and are confirmed; slot 2 is the same. Stars
    // rise from 10 to 12, so the first two changed slots get one each, and slot 1, negative
    // before, gets its star as a repair. The fifth value has no slot and is ignored.
    Receive("BuyDecorResponse", "user: {star: 12, island: {island_id: 100, decors: [1, 2, 3, 4, 5]}}");
    EXPECT_THAT(Fired, ElementsAre("slot 0", "star", "slot 1", "repair star", "slot 3"));
    EXPECT_THAT(User.CurrentIsland()->Decors, ElementsAre(1, 2, 3, 4));
}

TEST_F(HandlerTest, StrikesDamageOnlyASlotThatExists) {
    Watch<AttackRaidConfirmedSignal>([](auto& signal) {
        return Base::Format("{0} {1} [{2}]", signal.AttackType, signal.DecorIndex,
                            Base::Join(" ", signal.Island->Decors));
    });
    const std::string island = ", island: {decors: [3, 1, 4]}";
    // Index 2 exists, so 4 becomes -4. Index 3 is one past the end: it is reported, but no slot
    // changes. A blocked attack turns into a reflection with index 0 in place of -1, while the
    // unblocked -1 is passed on as it is. Without an island there is no signal, hence four signals
    // for five messages.
    Receive("AttackResult", "destroy: 2" + island);
    Receive("AttackResult", "destroy: 3" + island);
    Receive("AttackResult", "destroy: -1, blocked: true" + island);
    Receive("RevengeResult", "destroy: -1" + island);
    Receive("AttackResult", "destroy: 0");
    EXPECT_THAT(Fired,
                ElementsAre("Attack 2 [3 1 -4]", "Attack 3 [3 1 4]", "AttackReflect 0 [3 1 4]", "Attack -1 [3 1 4]"));
}

TEST_F(HandlerTest, FailuresTellThePlayerWhy) {
    Watch<InsufficientFundsSignal>([](auto& signal) { return Base::ToString(signal.Item); });
    Watch<NoSuitableIslandsFoundSignal>();
    Watch<TakeRevengeErrorSignal>([](auto& signal) { return signal.Message; });
    // The meaning of an error depends on its message: NotEnoughAttack means missing attacks in
    // AttackResult, but in RaidResult it means that no island was found. The last column is the
    // text the watchers above note.
    const std::array<std::string, 3> cases[] = {
        {"JoinMatchMakingResponse", "None", "Start"},
        {"AttackResult", "NotEnoughAttack", "Attack"},
        {"RaidResult", "NotEnoughRaid", "Raid"},
        {"RaidResult", "NotEnoughAttack", "NoSuitableIslandsFoundSignal"},
        {"RevengeResult", "UserOnline", "CAN'T REVENGE! PLAYER IS ONLINE"},
        {"RevengeResult", "RateLimitExceeded", "SOMETHING HAPPENED..."},
    };
    for (const auto& [type, error, expected] : cases) {
        ReceiveFailure(type, error);
        EXPECT_THAT(std::exchange(Fired, {}), ElementsAre(expected)) << type;
    }
}

TEST_F(HandlerTest, OnlyAGrowingTimerIsAGainAndAPaidMeterReportsItsOldSize) {
    Watch<TimerGainSignal>();
    Watch<SkerrowMeterUpdateSignal>();
    Watch<WonSkerrowMeterRewardSignal>([](auto& signal) { return Base::Format("won at {0}", signal.MaxAmount); });
    // From 0 to 2 is a gain; staying at 2 and falling to 1 are not.
    for (const char* fields : {"start: 2", "start: 2", "start: 1"}) Receive("StartTimerResponse", fields);
    Receive("SkerrowMeterUpdateResponse", "skerrow_meter: {count: 2, max: 3, reward: {}}");
    // The presence of won_reward decides, even when it is empty. The signal tells the old maximum,
    // 3, though the new one, 5, comes in the same message, and no plain update goes out beside it.
    Receive("SkerrowMeterUpdateResponse", "skerrow_meter: {max: 5, reward: {}}, won_reward: {}");
    EXPECT_THAT(Fired, ElementsAre("TimerGainSignal", "SkerrowMeterUpdateSignal", "won at 3"));
}

TEST_F(HandlerTest, TheNextIslandStartsBareAndThereIsNoneAfterTheLastTheme) {
    // Of the decors only their number is kept: [1, 2] becomes two bare slots.
    Receive("NextIslandResponse", "user_island: {theme_id: 7, island_id: 124, decors: [1, 2]}, theme_reward: [{}, {}]");
    // Past the last theme the list stays at one island, and 124 remains current.
    Receive("NextIslandResponse", "user_island: {theme_id: 8, island_id: 128}");

    ASSERT_EQ(User.Islands.size(), 1u);
    EXPECT_EQ(User.CurrentIsland(), User.Islands.back());
    EXPECT_THAT(User.CurrentIsland()->Decors, ElementsAre(0, 0));
    const PendingRewardPtr reward = Rig.Get<RewardsData>().TryGetReward(PendingRewardType::ThemeReward);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->Entries.size(), 2u);
}

TEST_F(HandlerTest, ALoginLeavesTheRewardsAsTheServerHasThemAndAClaimConfirmsItsOldest) {
    RewardsData& rewards = Rig.Get<RewardsData>();
    for (const auto type : {PendingRewardType::GameEnd, PendingRewardType::Attack, PendingRewardType::Raid}) {
        rewards.AddReward(std::make_shared<PendingReward>(type, true));
    }
    const PendingRewardPtr raid = rewards.TryGetReward(PendingRewardType::Raid);
    Watch<RewardClaimConfirmedSignal>([](auto& signal) { return Base::ToString(signal.PendingReward->Type); });

    // The forced claim names the oldest reward the server still owes. As that is the raid, the
    // attack added before it must have been paid and goes, while the raid already held is kept as
    // the same object. The game-end reward stays, since it exists on the client alone.
    Receive("AuthenticateResponse", "force_claim: {type: Raid, reward: [{type: Coin, amount: 5}]}");
    EXPECT_FALSE(rewards.HasReward(PendingRewardType::Attack)) << "paid out by the server";
    EXPECT_EQ(rewards.TryGetReward(PendingRewardType::Raid), raid);
    // The answer names no reward. It confirms the raid, although the game-end reward was added
    // before it.
    Receive("ClaimRewardResponse", "");
    EXPECT_THAT(Fired, ElementsAre("Raid")) << "a loss was never the server's";

    // The attack is no longer held, so it is added anew, and the raid goes.
    Receive("AuthenticateResponse", "force_claim: {type: Attack, reward: [{type: Coin, amount: 5}]}");
    EXPECT_FALSE(rewards.HasReward(PendingRewardType::Raid));
    EXPECT_TRUE(rewards.HasReward(PendingRewardType::Attack));
    EXPECT_TRUE(rewards.HasReward(PendingRewardType::GameEnd));
}

TEST_F(HandlerTest, AClaimAnsweredWithNothingLeftStillCountsAsAnswered) {
    RewardsData& rewards = Rig.Get<RewardsData>();
    const auto add = [&rewards](PendingRewardType type) {
        rewards.AddReward(std::make_shared<PendingReward>(type, true));
    };
    // As the application binds it.
    const auto binding = Rig.Get<Engine::SignalBus>().Subscribe<RewardClaimConfirmedSignal>(
        [&rewards](const RewardClaimConfirmedSignal& signal) { rewards.OnClaimRewardConfirmed(signal); });
    Watch<RewardClaimRequestSignal>([](auto& signal) { return Base::ToString(signal.PendingReward->Type); });

    // Pressed again while the first claim was on its way: the second answer finds nothing held.
    add(PendingRewardType::Attack);
    rewards.ClaimReward(PendingRewardType::Attack);
    rewards.ClaimReward(PendingRewardType::Attack);
    Receive("ClaimRewardResponse", "");
    Receive("ClaimRewardResponse", "");
    EXPECT_FALSE(rewards.HasReward(PendingRewardType::Attack));

    add(PendingRewardType::Raid);
    add(PendingRewardType::ThemeReward);
    // The newer of the two is claimed, but the server pays the oldest it has. The answer thus
    // removes the raid, and the claim for the theme reward is sent once more, which makes the
    // fourth entry in `Fired`.
    rewards.ClaimReward(PendingRewardType::ThemeReward);
    Receive("ClaimRewardResponse", "");
    EXPECT_FALSE(rewards.HasReward(PendingRewardType::Raid));
    EXPECT_THAT(Fired, ElementsAre("Attack", "Attack", "ThemeReward", "ThemeReward"))
        << "the theme reward is asked for again once the older raid has been paid";
}

TEST_F(HandlerTest, AClaimAnsweredWithAnErrorCountsAsAnsweredAndAsksNothingAgain) {
    RewardsData& rewards = Rig.Get<RewardsData>();
    // Must stay alive for the whole test: it is what removes a confirmed reward.
    const auto binding = Rig.Get<Engine::SignalBus>().Subscribe<RewardClaimConfirmedSignal>(
        [&rewards](const RewardClaimConfirmedSignal& signal) { rewards.OnClaimRewardConfirmed(signal); });
    std::vector<std::string> refused;
    const auto refusals = rewards.ClaimRefused.Subscribe(
        [&refused](const PendingReward& reward) { refused.push_back(Base::ToString(reward.Type)); });
    Watch<RewardClaimRequestSignal>([](auto& signal) { return Base::ToString(signal.PendingReward->Type); });
    for (const auto type : {PendingRewardType::Raid, PendingRewardType::ThemeReward}) {
        rewards.AddReward(std::make_shared<PendingReward>(type, true));
    }

    // Both on their way: the answers come in the order of the claims.
    rewards.ClaimReward(PendingRewardType::Raid);
    rewards.ClaimReward(PendingRewardType::ThemeReward);
    for (int answer = 0; answer < 3; ++answer) ReceiveFailure("ClaimRewardResponse", "ItemNotFound");
    EXPECT_THAT(refused, ElementsAre("Raid", "ThemeReward")) << "the third answers no claim";
    EXPECT_TRUE(rewards.HasReward(PendingRewardType::Raid)) << "a refusal confirms nothing";
    EXPECT_THAT(Fired, ElementsAre("Raid", "ThemeReward")) << "a refusal is not asked again";

    // The player claims once more: the server pays the older raid, and the theme reward is asked for again.
    rewards.ClaimReward(PendingRewardType::ThemeReward);
    Receive("ClaimRewardResponse", "");
    EXPECT_FALSE(rewards.HasReward(PendingRewardType::Raid));
    // Two requests from the first round, one from the new claim, and one repeated after the raid
    // was paid in its place.
    EXPECT_THAT(Fired, ElementsAre("Raid", "ThemeReward", "ThemeReward", "ThemeReward"));
}

TEST_F(HandlerTest, TheGiftReportsTheRewardThatWasWaitingAndAnAdPaysOnlyStarts) {
    Receive("AuthenticateResponse", "user: {start: 2}, merrins_gift: {next_reward: {amount: 50}}");
    Watch<MerrinsGiftClaimResponseSignal>([](auto& signal) { return Base::ToString(signal.ClaimedReward.Amount); });

    // Without a next gift in the answer, no claim is reported and the 50 keeps waiting.
    Receive("ClaimMerrinsGiftResponse", "user: {coin: 1}");
    Receive("ClaimMerrinsGiftResponse", "next: {next_reward: {amount: 70}}, user: {coin: 50, start: 2}");
    // Start goes from 2 to 5, but the 100 coins are not added: Coins stay at 50.
    Receive("RewardedAdResponse", "reward: [{type: Coin, amount: 100}, {type: Start, amount: 3}]");

    EXPECT_THAT(Fired, ElementsAre("50"));
    EXPECT_EQ(User.MerrinsGift.Reward.Amount, 70);
    EXPECT_EQ(User.Coins, 50);
    EXPECT_EQ(User.Start.Amount(), 5);
}

TEST_F(HandlerTest, EachLeaderboardGetsItsOwnRows) {
    Receive(
        "LeaderboardResponse",
        "friends: [{uid: 1, facebook_id: 77}], country: [{uid: 2}], global: [{uid: 3}], online_friends: [{uid: 4}]");

    // Each board got one row with its own uid, so swapped boards would show, and `at` throws if a
    // board stayed empty. The brackets are empty where no Facebook id was sent.
    for (const LeaderboardType type : Base::EnumValues<LeaderboardType>()) {
        const UserData& user = Rig.Get<LeaderboardData>().GetList(type)->Entries.at(0)->UserData;
        Fired.push_back(Base::Format("{0} {1} [{2}]", type, user.UserId, user.FacebookId()));
    }
    EXPECT_THAT(Fired, ElementsAre("Friends 1 [77]", "Country 2 []", "Global 3 []", "OnlineFriends 4 []"));
}

TEST_F(HandlerTest, NamesFromTheServerAreLoggedWithTheirControlBytesEscaped) {
    // The raw string keeps these escapes as text, and the message parser turns them into a real
    // escape byte, carriage return and line feed, and the double backslash into one. The log must
    // show them as text again, with the backslash doubled so that it cannot be mistaken for the
    // start of an escape.
    const std::string forged = R"(Eve\u001B[2J\r\n20990101 | I | forged\\)";
    const std::string escaped = R"(Eve\x1B[2J\r\n20990101 | I | forged\\)";
    Receive("AuthenticateResponse", "uid: 5, name: \"" + forged + "\"");
    Receive("LeaderboardResponse", "friends: [{uid: 1, name: \"" + forged + "\"}]");

    // A leaderboard is logged by its lengths alone, so its names reach the log nowhere.
    ASSERT_THAT(Records, Contains(HasSubstr("Name:" + escaped + " UID:5")));
    // A raw line break would make one record look like two.
    for (const std::string& record : Records) EXPECT_THAT(record, Not(AnyOf(HasSubstr("\x1B"), HasSubstr("\n"))));
}

TEST_F(HandlerTest, AnAbsurdlyLongLoginFillsTheModelsButWritesAShortRecord) {
    constexpr int Many = 20'000;
    const auto repeated = [](const std::string& item) {
        std::string list = item;
        for (int index = 1; index < Many; ++index) list += ", " + item;
        return "[" + list + "]";
    };
    const std::string name(Many, 'N');
    Receive("AuthenticateResponse",
            Base::Format("uid: 5, name: \"{0}\", island_info: {{island_id: 7, decor_prices: {1}}}, "
                         "completed_islands: {2}, user: {{name: \"{0}\", island: {{theme_id: 1, island_id: 7, "
                         "decors: {1}}}}}, force_claim: {{type: NextTheme, reward: {3}}}",
                         name, repeated("-1234567"), repeated("{island_id: 3, decors: [1, 2]}"),
                         repeated("{type: Coin, amount: 99}")));

    // The completed islands are all kept, though each has id 3, and the current one makes 20,001.
    EXPECT_EQ(User.Islands.size(), std::size_t{Many} + 1);
    EXPECT_EQ(User.CurrentIsland()->Decors.size(), std::size_t{Many});
    ASSERT_THAT(Records, testing::SizeIs(1));
    const std::string& record = Records.front();
    using Handler::HandlerLog;
    // The bound is built from the log's own limits and so follows them. Without shortening, the
    // two names alone would take 40,000 bytes.
    EXPECT_LE(record.size(), HandlerLog::MaxRecordLength + HandlerLog::MaxTailLength + 2 * HandlerLog::MaxValueLength);
    EXPECT_THAT(record, HasSubstr(" UID:5 CompletedIslandsLength:20000 "));
    EXPECT_THAT(record, HasSubstr("DecorPrices:-1234567,-1234567,"));
    EXPECT_THAT(record, HasSubstr("... (20000 in all)"));
    EXPECT_THAT(record, HasSubstr("NNNN... (20000 bytes)"));
    // The island lines in the middle give way; what the message says of the player after them stays.
    EXPECT_THAT(record,
                testing::ContainsRegex(R"(Decors:1,2  \.\.\. \([0-9]+ parts left out\)  User Island - Theme:0 ID:3 )"));
    // The raw string needs a delimiter of its own, since the pattern contains a closing bracket
    // followed by a quote, which would otherwise end it.
    EXPECT_THAT(record, testing::ContainsRegex(R"re(  UserInfo - Coin:0 Name:"N+\.\.\. \(20000 bytes\)" Star:0 )re"));
    EXPECT_THAT(record, HasSubstr("  User Island - Theme:1 ID:7 Step:0 Decors:-1234567,"));
    // The reward closes the record, which the $ checks. NextTheme in the message is ThemeReward
    // here.
    EXPECT_THAT(record,
                testing::ContainsRegex(
                    R"(  Reward:ThemeReward - Entries:RewardType:Coin\|RewardAmount:99,.*\.\.\. \(20000 in all\)$)"));
}

TEST_F(HandlerTest, AnAnswerGoesToTheReceivedInvitationBeforeTheSentOne) {
    ChallengeManager& challenges = Rig.Get<ChallengeManager>();
    const auto noting = challenges.ChallengeInvitationAnswerConfirmed.Subscribe(
        [this](const ChallengePtr& challenge, ChallengeAnswerType answer) {
            Fired.push_back(Base::Format("{0} from {1}", answer, challenge->From.UserId));
        });
    Receive("AuthenticateResponse", "uid: 5");
    Receive("ChallengeCancelResponse", "");  // No challenge is held.

    challenges.RequestChallenge(std::make_shared<Challenge>(User, UserData(8, "Bo")));
    Receive("ChallengeInvitationResponse", "uid: 9, expiry: 30");
    // With a sent and a received challenge open, the received one is settled first: the cancel
    // counts as a rejection of the invitation from 9. The acceptance then finds just the challenge
    // sent to 8, which comes from the player, 5.
    Receive("ChallengeCancelResponse", "");
    Receive("ChallengeInvitationAnswerResponse", "answer: accept");

    EXPECT_THAT(Fired, ElementsAre("Reject from 9", "Accept from 5"));
}

}  // namespace
}  // namespace Skerrow::Game::Controllers::Network::Socket
