/*
 * Follows rewards and gifts from the popup that offers them to the counters that show them. Most
 * tests put a reward on the local server before the menu starts, tap through the popup and compare
 * three things: the rows, the recorded claim signals and what the server still holds. A reward
 * needs a claim that the server answers, while a loss is merely confirmed on the client. The
 * counters lag behind the server on purpose in these checks, because the flying icons have to land
 * first. Refused, unanswered and outdated claims are covered as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/StartupData.h"
#include "game/model/rewards/RewardsData.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/user/MyUserData.h"
#include "support/game/MenuFixture.h"
#include "ui/meta/collect/CollectEntryView.h"
#include "ui/meta/collect/CollectView.h"

namespace Skerrow::Game::Views {
namespace {

using namespace std::chrono_literals;
using LocalServer::Occasion;
using Prize = LocalServer::Item;
using testing::ElementsAre;

struct RewardPopupTest : testing::Test, Testing::MenuFixture {
    // Coins and raids start from fixed numbers, so that the tests can name the exact counter
    // texts. The two seconds give the popup time to open by itself.
    void StartWithReward(LocalServer::Reward reward) {
        StartMenu([reward](LocalServer::Player& player) {
            player.Coins = 1000;
            player.Raids = 0;
            player.Rewards = {reward};
        });
        StepSeconds(2);
    }

    // An empty ready time makes the gift available at once, and the number of gifts claimed so far
    // decides which kind is next.
    void StartWithGift(int giftsClaimed) {
        StartMenu([giftsClaimed](LocalServer::Player& player) {
            player.GiftReadyAt = {};
            player.GiftsClaimed = giftsClaimed;
        });
    }

    std::vector<std::string> Rows() {
        std::vector<std::string> amounts;
        // The first text inside each row is taken as its amount.
        for (const auto* row : Get("Collect").FindAllInChildren<CollectEntryView>()) {
            amounts.push_back(row->Object().GetInChildren<Engine::Text>().PlainText());
        }
        return amounts;
    }

    float PopupHeight() { return Engine::RectTransform::Of(Get("Collect")).Height(); }
};

TEST_F(RewardPopupTest, AWinnersBonusJoinsItsRowAndIsClaimedWithTheRest) {
    // The last entry is the bonus behind the cards. It stays out of the rows until a card is
    // picked and then joins the coins: 100 + 50 = 150.
    StartWithReward({Occasion::WonGame, {{Prize::Coin, 100}, {Prize::Raid, 1}, {Prize::Coin, 50}}});
    EXPECT_TRUE(Shows("SKERROW REWARDS"));
    EXPECT_THAT(Rows(), ElementsAre("+100", "+1"));
    // A win offers no claim before a card has been picked.
    EXPECT_FALSE(Find("Collect/Claim"));

    Tap("Collect/Card1");
    Tap("Collect/Claim");
    StepSeconds(2.5);
    EXPECT_THAT(Rows(), ElementsAre("+150", "+1")) << "The button takes no tap while it cannot be seen";

    TapAndSettle("Collect/Claim");
    EXPECT_FALSE(Find("Collect"));
    // The claim is already paid here, but the label keeps the old 1000 until the icon lands and
    // then reaches 1000 + 150.
    EXPECT_EQ(TextOf("Coins"), "1000") << "The counter waits for its icon";
    WaitUntil([&] { return TextOf("Coins") == "1150"; }, 5);
    EXPECT_EQ(TextOf("RaidButton/Count"), "1");
    EXPECT_TRUE(Player().Rewards.empty());
}

TEST_F(RewardPopupTest, AWinWithTheLastStartIsCollectedBeforeMoreStartsAreOffered) {
    // The single start is used up by this game, and the next is four minutes away, so the offer of
    // more starts is due on return. It has to wait for the reward.
    StartMenu([](LocalServer::Player& player) { player.Starts = {.Amount = 1, .NextAt = LocalServer::Now() + 4min}; });
    const std::int64_t coins = Player().Coins;

    // The bot passes, and so holds more cards when the game is ended.
    Script().NextDeal = {.FirstSeat = 1};
    Script().Bot = LocalServer::BotStyle::AlwaysPass;
    Tap("PlayButton");
    WaitForScene(SceneType::Game);
    StepSeconds(8);
    Fire<ForceEndGameSignal>();
    WaitForScene(SceneType::MainMenu);
    StepSeconds(2);

    EXPECT_FALSE(Find("Invite"));
    Tap("Collect/Card0");
    StepSeconds(2.5);
    Tap("Collect/Claim");
    // Waits for the label as well as the server's balance, since the offer comes after the coins
    // have been counted up.
    WaitUntil([&] { return Player().Coins > coins && TextOf("Coins") == std::to_string(Player().Coins); }, 6);
    EXPECT_TRUE(Shows("NEED MORE STARTS?"));
}

TEST_F(RewardPopupTest, ABonusOfANewKindGetsARowOfItsOwn) {
    // With no raid row to join, the bonus of 2 adds one and the popup grows to fit it. An amount
    // of zero is written without a plus sign.
    StartWithReward({Occasion::WonGame, {{Prize::Coin, 0}, {Prize::Raid, 2}}});
    const float height = PopupHeight();

    Tap("Collect/Card0");
    StepSeconds(2.5);
    EXPECT_THAT(Rows(), ElementsAre("0", "+2"));
    EXPECT_GT(PopupHeight(), height + 250);
}

TEST_F(RewardPopupTest, ALossIsAcknowledgedByATapOutsideWithoutARequest) {
    StartWithReward({Occasion::LostGame, {{Prize::Coin, 100}, {Prize::Shield, 1}}});
    const auto& requests = Record<RewardClaimRequestSignal>();
    const auto& confirmations = Record<RewardClaimConfirmedSignal>();
    EXPECT_TRUE(Shows("YOU LOST REWARDS"));

    // A tap on the popup's own content does not acknowledge the loss.
    Tap("Collect/Entries");
    EXPECT_TRUE(confirmations.empty());
    // The second tap falls while the popup is closing and must not confirm again.
    TapAt({270, 40});
    TapAt({270, 40});
    Settle();
    EXPECT_FALSE(Find("Collect"));
    EXPECT_EQ(confirmations.size(), 1u);
    EXPECT_TRUE(requests.empty());
    // The confirmation alone removes the loss from the client's rewards.
    EXPECT_FALSE(Resolve<RewardsData>().GetFirstReward());
}

TEST_F(RewardPopupTest, EscapeClosesALossButLeavesAReward) {
    StartWithReward({Occasion::Raid, {{Prize::Coin, 100}}});
    const auto& confirmations = Record<RewardClaimConfirmedSignal>();
    PressKey(Engine::Key::Escape);
    Settle();
    EXPECT_TRUE(Find("Collect"));
    EXPECT_TRUE(confirmations.empty());

    const auto loss = std::make_shared<PendingReward>(PendingRewardType::GameEnd, true);
    loss->Entries = {{RewardEntryType::Coin, 100}};
    // Shown directly, without being added to RewardsData: a loss can be confirmed even though it
    // is not held there.
    Resolve<CollectView>().Show(loss);
    PressKey(Engine::Key::Escape);
    Settle();
    EXPECT_FALSE(Find("Collect"));
    EXPECT_EQ(confirmations.size(), 1u);
}

TEST_F(RewardPopupTest, ARewardThatIsGoneMeanwhileIsClosedByItsButtonAndByEscape) {
    StartWithReward({Occasion::Raid, {{Prize::Coin, 100}}});
    const auto& requests = Record<RewardClaimRequestSignal>();

    // The next login says that the server holds it no more.
    Server().Edit(PlayerId(), [](LocalServer::Player& player) { player.Rewards.clear(); });
    Server().Drop(PlayerId());
    Settle();
    WaitUntilConnected();
    // Being connected is not enough: the popup is checked after loading has ended, when the new
    // login's rewards have been taken over. It is still open, with a reward that no longer exists.
    WaitUntil([&] { return Resolve<LoadingData>().State() == LoadingState::NotLoading; });
    ASSERT_TRUE(Find("Collect"));
    TapAndSettle("Collect/Claim");
    EXPECT_FALSE(Find("Collect"));
    EXPECT_TRUE(requests.empty());

    auto gone = std::make_shared<PendingReward>(PendingRewardType::Attack, true);
    gone->Entries = {{RewardEntryType::Attack, 1}};
    // This one was never added to RewardsData either. Escape, which leaves a claimable reward
    // open, must close it, or the player would be stuck with a popup that cannot be claimed.
    Resolve<CollectView>().Show(gone);
    Settle();
    PressKey(Engine::Key::Escape);
    Settle();
    EXPECT_FALSE(Find("Collect"));
    EXPECT_TRUE(requests.empty());
}

TEST_F(RewardPopupTest, AnUnansweredClaimCanBeRepeatedAfterASecond) {
    StartWithReward({Occasion::Raid, {{Prize::Coin, 100}}});
    const auto& requests = Record<RewardClaimRequestSignal>();
    Server().SetLink(PlayerId(), LocalServer::Link::Silent);

    Tap("Collect/Claim");
    // The second tap comes too soon and is ignored. Settling then lets the waiting time pass, so
    // the third tap sends the second request.
    TapAndSettle("Collect/Claim");
    EXPECT_EQ(requests.size(), 1u);
    Tap("Collect/Claim");
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(RewardPopupTest, AClaimThatTheServerRefusesClosesThePopupAndLeavesTheReward) {
    StartWithReward({Occasion::Raid, {{Prize::Coin, 100}}});
    RefuseNextRewardClaim();

    TapAndSettle("Collect/Claim");
    EXPECT_FALSE(Find("Collect"));
    // A refusal does not discard the reward, which is why it can be offered again.
    EXPECT_TRUE(Resolve<RewardsData>().HasReward(PendingRewardType::Raid));

    // Offered again on the way back to the main screen, and paid this time.
    Resolve<CollectView>().ShowIfSuitable();
    Settle();
    TapAndSettle("Collect/Claim");
    EXPECT_FALSE(Resolve<RewardsData>().HasReward(PendingRewardType::Raid));
    EXPECT_TRUE(Player().Rewards.empty());
}

TEST_F(RewardPopupTest, TheRefusalOfTheThemeRewardsClaimLeavesThePopupOpen) {
    StartMenu([](LocalServer::Player& player) {
        player.MoveToIsland(1);  // Not the first of a theme, so the theme reward starts no way to its box.
        player.Rewards = {{Occasion::Raid, {{Prize::Coin, 100}}}};
    });
    StepSeconds(2);
    ASSERT_TRUE(Find("Collect"));

    // The refusal is meant for the theme reward's claim, sent while the raid's popup is open. The
    // popup must tell that the answer is not its own and remain usable for the claim that follows.
    RefuseNextRewardClaim();
    RewardsData& rewards = Resolve<RewardsData>();
    rewards.AddReward(std::make_shared<PendingReward>(PendingRewardType::ThemeReward, true));
    rewards.ClaimReward(PendingRewardType::ThemeReward);
    Settle();
    EXPECT_TRUE(Find("Collect"));

    TapAndSettle("Collect/Claim");
    EXPECT_FALSE(Find("Collect"));
    EXPECT_TRUE(Player().Rewards.empty());
}

TEST_F(RewardPopupTest, AnUnknownRewardHasNoIconAndLeavesNothingBehind) {
    StartMenu();
    const auto reward = std::make_shared<PendingReward>(PendingRewardType::Raid, true);
    reward->Entries = {{static_cast<RewardEntryType>(42), 7}, {RewardEntryType::Coin, 1}};
    // Counted beforehand because the layer may have children of its own; the end must match this
    // number, not zero.
    const std::size_t flying = Get("Flying").Transform().Children().size();

    // The second reward is confirmed while the icons of the first are in the air.
    for (int round = 0; round < 2; ++round) {
        Resolve<CollectView>().Show(reward);
        StepSeconds(0.5);
        EXPECT_FALSE(Get("Collect/Entry/Icon").GetComponent<Engine::Image>().IsEnabled());
        // Confirms the reward without the server, which starts the flight of the icons at a known
        // moment.
        Fire(RewardClaimConfirmedSignal{reward});
        StepSeconds(0.5);
    }
    StepSeconds(2.2);
    EXPECT_EQ(Get("Flying").Transform().Children().size(), flying);
}

TEST_F(RewardPopupTest, TheGiftIsPickedPaidOutAndThenCountedDown) {
    StartWithGift(0);
    const std::int64_t coins = Player().Coins;
    EXPECT_EQ(TextOf("GiftButton/Timer"), "COLLECT!");

    TapAndSettle("GiftButton");
    TapAndSettle("Gift/Card2");
    EXPECT_FALSE(Find("Gift"));
    EXPECT_GT(Player().Coins, coins);
    WaitUntil([&] { return TextOf("Coins") == std::to_string(Player().Coins); }, 5);
    // The countdown has just begun, a few seconds below four hours.
    EXPECT_THAT(TextOf("GiftButton/Timer"), testing::StartsWith("3:59:"));

    // While the countdown runs, the button opens nothing.
    TapAndSettle("GiftButton");
    EXPECT_FALSE(Find("Gift"));
}

TEST_F(RewardPopupTest, AGiftThatIsNoCoinFliesToItsCounter) {
    // After two claimed gifts the next one is a raid.
    StartWithGift(2);
    const int raids = Player().Raids;
    TapAndSettle("GiftButton");
    TapAndSettle("Gift/Card0");
    // The popup is closed, but the counter still shows the old number until the icon reaches it,
    // within the next 1.4 s.
    EXPECT_EQ(TextOf("RaidButton/Count"), std::to_string(raids));
    StepSeconds(1.4);
    EXPECT_EQ(TextOf("RaidButton/Count"), std::to_string(raids + 1));
}

TEST_F(RewardPopupTest, TheGiftsNotificationOpensItAndALostConnectionClosesIt) {
    LaunchAsReturningPlayer([](LocalServer::Player& player) { player.GiftReadyAt = {}; });
    // The reason has to be filled in as soon as StartupData exists and before the main menu comes
    // up, because the menu opens the gift from it.
    WaitUntil([&] { return Project().TryResolve<StartupData>() != nullptr; });
    Resolve<StartupData>().Fill(StartupReason::MerrinsGift);
    WaitForScene(SceneType::MainMenu);
    Settle();
    EXPECT_TRUE(Find("Gift"));

    Server().Drop(PlayerId());
    Settle();
    EXPECT_FALSE(Find("Gift"));
}

}  // namespace

}  // namespace Skerrow::Game::Views
