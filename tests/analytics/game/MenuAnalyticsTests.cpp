/*
 * Checks the records that play in the main menu leaves: what was spent or gained, on what, and the
 * balance that remains. Some tests play through the screens against the local server and compare
 * with the player's balance there; others hand signals straight to the analytics controller, so
 * that no reward is paid and the balances stay as set. An expected economy line reads flow, amount
 * and currency, then the levels of its source, then the balance. Two tests build a second
 * controller in a child container to hold back something it waits for.
 */
#include "analytics/game/AnalyticsProbe.h"
#include "analytics/game/menu/KTrackMainMenuAnalyticsController.h"
#include "game/model/app/CachedData.h"
#include "game/model/app/ConnectionData.h"
#include "game/model/islands/ConstructionFlow.h"
#include "game/model/islands/IslandDefinitionData.h"
#include "game/model/rewards/PendingReward.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/social/NewsData.h"
#include "ui/meta/IslandsFixture.h"
#include "ui/meta/themes/IslandThemeManager.h"

namespace Skerrow::Game {
namespace {

using Controllers::Analytics::MainMenu::KTrackMainMenuAnalyticsController;
using Controllers::Analytics::MainMenu::MainMenuAnalyticsController;
using testing::StartsWith;

struct MenuAnalyticsTest : IslandsFixture {
    // Drops the records of the start, so that a test reads just its own.
    void StartQuietly(LocalServer::Decors decors = {}) {
        StartOnIsland(0, std::move(decors));
        Probe.Take();
    }

    /// For the signals that would also set the screen or the server going.
    MainMenuAnalyticsController& Analytics() { return Resolve<MainMenuAnalyticsController>(); }

    // Reports a claim without paying it out: the user's balances stay as they were, which the
    // expected lines rely on.
    void Claim(PendingRewardType type, std::vector<RewardEntry> entries) {
        const auto reward = std::make_shared<PendingReward>(type, true);
        reward->Entries = std::move(entries);
        Analytics().OnRewardClaimConfirm({reward});
    }

    AnalyticsProbe Probe{*this};
};

TEST_F(MenuAnalyticsTest, ABuildSpendsCoinsAndEarnsAStar) {
    StartQuietly();
    const auto& stars = Record<StarGainSignal>();
    Buy(1);
    WaitUntil([&] { return !stars.empty(); });

    const TrackedRecords records = Probe.Take();
    // Theme number and name, then the island's number and the slot that was bought.
    const std::string decor = Base::Format("decor/system/1:Clover Meadow/{0}/1", CurrentIsland()->IslandNo);
    // The player began with 500,000 coins: had the decor cost 100, this would read "spend 100
    // coin" and end in "= 499900".
    EXPECT_THAT(
        records.Only("spend").ToLines(),
        ElementsAre(Base::Format("spend {0} coin: {1} = {2}", 500'000 - Player().Coins, decor, Player().Coins)));
    EXPECT_THAT(records.Only("credit").ToLines(), ElementsAre("credit 1 star: " + decor + " = 1"));
}

TEST_F(MenuAnalyticsTest, AnAttackIsSpentAndItsLootCredited) {
    StartQuietly();
    ChooseVictim(1, {0, 3, 0});
    const auto& claims = Record<RewardClaimConfirmedSignal>();
    Tap("AttackButton");
    WaitUntil([&] { return Find("Collect/Claim") != nullptr; });
    StepSeconds(1.5);
    Tap("Collect/Claim");
    WaitUntil([&] { return !claims.empty(); });

    const TrackedRecords records = Probe.Take();
    // Defence in the class, an empty family and the victim last; the 1 is the attacks left.
    EXPECT_THAT(records.Only("spend").ToLines(),
                ElementsAre(Base::Format("spend 1 attack: attack/system/no_defence//{0} = 1", Script().Target)));
    EXPECT_THAT(records.Only("credit").ToLines(),
                ElementsAre(Base::Format("credit {0} coin: attack/system///{1} = {2}", Player().Coins - 500'000,
                                         Script().Target, Player().Coins)));
}

TEST_F(MenuAnalyticsTest, AnInvitationsRewardAndTheGiftAreCredited) {
    StartOnIsland(0, {}, [](LocalServer::Player& player) {
        player.News = {{LocalServer::NewsKind::InviteReward, "Ada joined", LocalServer::Now()}};
        // Leaves the gift ready to be claimed in this test.
        player.GiftReadyAt = {};
    });
    const auto tap = [&](std::string_view path) {
        StepSeconds(1.1);
        Tap(path);
    };
    tap("News/Close");
    // This Take also uses up the records that do not match, so the later one sees just the gift.
    EXPECT_THAT(Probe.Take("credit 5 start: invite_friend"),
                ElementsAre(Base::Format("credit 5 start: invite_friend/system = {0}", Player().Starts.Amount)));

    const auto& gifts = Record<MerrinsGiftClaimResponseSignal>();
    tap("GiftButton");
    tap("Gift/Card0");
    WaitUntil([&] { return !gifts.empty(); });
    EXPECT_THAT(Probe.Take("credit"), ElementsAre(Base::Format("credit {0} coin: merrins_gift/system = {1}",
                                                               Player().Coins - 500'000, Player().Coins)));
}

TEST_F(MenuAnalyticsTest, TheFirstBalancesWaitForTheConnection) {
    StartQuietly();
    // Without the key the next controller counts the user as new.
    Host().Preferences().DeleteKey("FirstTimeUserOperationPerformed");
    // The child container has a ConnectionData of its own, not yet connected, and gets the rest
    // from the project.
    Engine::Container offline(&Project());
    offline.Bind<ConnectionData>();
    const auto analytics = offline.Create<KTrackMainMenuAnalyticsController>();
    EXPECT_THAT(Probe.Take("first_time_user"), IsEmpty());

    offline.Resolve<ConnectionData>().SetState(ConnectionState::Connected);
    Resolve<MyUserData>().Start.SetAmount(4);
    Resolve<MyUserData>().SetUnlimitedStart(Base::TimeSpan::FromHours(-1));
    // Called twice to show that the balances go out once.
    analytics->OnConnectionStateChange({.State = ConnectionState::Connected});
    analytics->OnConnectionStateChange({.State = ConnectionState::Connected});
    const TrackedRecords records = Probe.Take();
    EXPECT_THAT(records.Only("credit").ToLines(), ElementsAre("credit 500000 coin: first_time_user/system = 500000",
                                                              "credit 4 start: first_time_user/system = 4"));
    EXPECT_THAT(records.Only("first_time_user").ToLines(), ElementsAre("first_time_user: unlimited_start/-3600h"));
}

TEST_F(MenuAnalyticsTest, EachSourceOfCurrencyHasItsRecord) {
    using enum RewardEntryType;
    StartQuietly();
    MyUserData& user = Resolve<MyUserData>();
    // Known balances, as these numbers end the expected lines.
    user.Start.SetAmount(4);
    user.Revenge.SetAmount(3);
    user.DefenseCount = 1;
    // The 77 and the 9 reappear as the last level of several lines below.
    Resolve<CachedData>().LastGameId.SetValue(77);
    Resolve<CachedData>().LastAttackedRaidedRevengedUserId.SetValue(9);
    const UserData other(9, "Other");
    // Of the three entries just the unread invitation is credited.
    for (const auto& [type, read] :
         {std::pair{NewsType::InviteReward, false}, {NewsType::InviteReward, true}, {NewsType::Raid, false}})
        Resolve<NewsData>().NewsEntries.emplace_back(other, "", type, Base::TimeSpan(), read);

    // Coins claimed at the end of a game leave no record.
    Claim(PendingRewardType::GameEnd, {{Coin, 1}});
    // One reward, two sources: coins and defence count as the meter's, the raid as the winner
    // bonus.
    Claim(PendingRewardType::WinnerBonus, {{Coin, 10}, {Defence, 1}, {Raid, 1}});
    // The decor leaves no record.
    Claim(PendingRewardType::ThemeReward, {{Decor, 1}, {Start, 2}});
    Claim(PendingRewardType::Raid, {{Coin, 20}});
    Claim(PendingRewardType::Revenge, {{Coin, 30}});
    Analytics().OnMerrinsGiftClaim({{Attack, 1}});
    Analytics().OnNewsResponse();
    // The revenge flag outranks the attack type: this is spent as a revenge, not a raid.
    Analytics().OnAttackRaidConfirm({.AttackType = AttackType::Raid, .TargetUserData = other, .IsRevenge = true});
    Analytics().OnAttackRaidConfirm({.AttackType = AttackType::Raid, .TargetUserData = other});
    // A reflected attack still costs one, and is marked as defended.
    Analytics().OnAttackRaidConfirm({.AttackType = AttackType::AttackReflect, .TargetUserData = other});
    Fire(TimerGainSignal{user.Start});
    Fire(TimerGainSignal{user.Revenge});

    TrackedRecords economy = Probe.Take();
    std::erase_if(economy, [](const auto& record) { return record.Kind != "economy"; });
    // The balances are those at hand, not sums: after 2 starts are credited the line still says 4.
    EXPECT_EQ(economy.ToLines(), (Lines{
                                     "credit 10 coin: game_skerrow_meter/system//77 = 500000",
                                     "credit 1 defence: game_skerrow_meter/system//77 = 1",
                                     "credit 1 raid: winner_bonus/system//77 = 2",
                                     "credit 2 start: theme_gift_box/system/1:Clover Meadow = 4",
                                     "credit 20 coin: raid/user///9 = 500000",
                                     "credit 30 coin: revenge/system///9 = 500000",
                                     "credit 1 attack: merrins_gift/system = 2",
                                     "credit 5 start: invite_friend/system = 4",
                                     "spend 1 revenge: revenge/system///9 = 3",
                                     "spend 1 raid: raid/system///9 = 2",
                                     "spend 1 attack: attack/system/defence//9 = 2",
                                     "credit 1 start: time_meter/system = 4",
                                     "credit 1 revenge: time_meter/system = 3",
                                 }));
}

TEST_F(MenuAnalyticsTest, SocialActionsAreCounted) {
    StartQuietly();
    Fire(NicknameChangeRequestSignal{"Wren"});
    Fire(SendFacebookConnectKTrackEvent{From::Leaderboard});
    Fire(FacebookLogoutSignal{From::Settings});
    Fire(ChallengeKtrackSignal{ChallengeAction::Send, "5"});
    Fire(ChallengeKtrackSignal{ChallengeAction::No_Start_Opponent, "6"});
    Fire(InvitePanelSignal{InvitePanelEventType::Share, ShareTarget::WhatsApp, InviteContext::NeedStarts});
    Fire(InvitePanelSignal{.Event = InvitePanelEventType::Dismiss, .Context = InviteContext::Leaderboard});
    // Unlike the other dismissal, this one leaves no record.
    Fire(InvitePanelSignal{.Event = InvitePanelEventType::Dismiss, .Context = InviteContext::NeedStartsPostGame});
    // The channel is matched as text: "2" is sms, while "02" falls to other.
    Fire(DeeplinkInviteSuccessSignal{"2", "ad", "8"});
    Fire(DeeplinkInviteSuccessSignal{"02", "ad", "8"});
    // Goes to the app analytics only, so it has no line in the first list.
    Fire<IdentityTokenRetrievalErrorSignal>();

    EXPECT_EQ(Probe.Take().ToLines(), (Lines{
                                          "settings: /nickname",
                                          "facebook: connect/leaderboard",
                                          "facebook: logout/settings",
                                          "friends: challenge/send/online//5",
                                          "friends: challenge/no_start_opponent///6",
                                          "invite_friend: more_starts/invited/whatsapp",
                                          "invite_friend: leaderboard/dismissed",
                                          "invite_friend: successful_invite/8/sms/ad",
                                          "invite_friend: successful_invite/8/other/ad",
                                      }));
    EXPECT_THAT(Probe.TakeAppEvents(), ElementsAre("nickname", "identity_token_fail net_status=True"));
}

TEST_F(MenuAnalyticsTest, ARepairCostsHalfAndABuildWithoutAPriceIsSkipped) {
    StartQuietly({-1, 0, 0});
    // Gives the controller a finished flow directly; nothing is bought and no coins move.
    const auto finish = [&](IslandPtr island, int slot,
                            ConstructionFlowState state = ConstructionFlowState::Succeeded) {
        const auto flow = std::make_shared<ConstructionFlow>(std::move(island), slot);
        flow->SetFlowState(state);
        Analytics().OnConstructionFlowStateChange({flow});
    };
    // None of these three is reported: an island with the id -5, the slot 40 and a failed build;
    // the first two have no price to report.
    finish(std::make_shared<Island>(-5, 1, 1, 3), 0);
    finish(CurrentIsland(), 40);
    finish(CurrentIsland(), 1, ConstructionFlowState::Failed);
    // Slot 0 was set to -1 at the start, so finishing it is a repair.
    finish(CurrentIsland(), 0);

    const int price = Resolve<IslandDefinitionData>().GetIslandDefinition(CurrentIsland()->Id)->DecorPrices.at(0);
    // Whole-number halving: a price of 101 gives 50.
    EXPECT_THAT(Probe.Take("spend"), ElementsAre(StartsWith(Base::Format("spend {0} coin: fix/system/", price / 2))));
}

TEST_F(MenuAnalyticsTest, ARecordThatWaitsForItsThemeOutlastsTheController) {
    StartQuietly();
    Engine::Container noThemesYet(&Project());
    // A theme manager of its own, with no themes in it yet, makes the record wait.
    noThemesYet.Bind<Views::IslandThemeManager>();
    // Nothing keeps the controller, so it is gone at the end of this statement with its record
    // still waiting.
    noThemesYet.Create<KTrackMainMenuAnalyticsController>()->OnStarGain(
        {std::make_shared<Island>(99, 3, 2, 3), 1, true});
    // Set after the signal, yet it is the balance reported: it is read when the record is written.
    Resolve<MyUserData>().Stars = 41;
    StepSeconds(0.5);
    EXPECT_THAT(Probe.Take("credit"), ElementsAre("credit 1 star: fix/system/3:Amber Wood/2/1 = 41"));
}

}  // namespace

}  // namespace Skerrow::Game
