/*
 * Plays through what follows a finished island: a short celebration within a theme, or, at the end
 * of a theme, the way from the Next button over the gift box to the claim of the theme reward. The
 * tests drive the real menu by taps and drags against a local server and follow the way through
 * MainScreenState. Several break it off by a reconnect or a refused claim, and then check that the
 * player ends on a usable screen with the reward either paid or still pending. The steps depend on
 * order: the box can be opened once Next has been pressed, unless the reward was already waiting
 * at launch.
 */
#include <gmock/gmock.h>

#include "game/model/rewards/RewardsData.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/signals/RewardSignals.h"
#include "ui/meta/IslandsFixture.h"
#include "ui/meta/rewards/RewardCoinFlowManager.h"

namespace Skerrow::Game::Views {
namespace {

using enum MainScreenState;
using testing::ElementsAre;

struct NewIslandTest : IslandsFixture {
    // Five buildings stand and the sixth is bought, which completes the last island of the theme
    // and stops the way at the point where it waits for Next.
    void FinishTheme() {
        StartOnIsland(3, {1, 1, 1, 1, 1});
        Buy(5);
        WaitForState(PreNewThemeFlow);
    }

    void PressNext() {
        StepSeconds(4);
        TapText("Next");
    }

    void WaitForGiftBox() {
        WaitUntil([&] { return Find("Island104/GiftBox") != nullptr; });
    }

    // The box has to exist before the tap, since the tap goes to a fixed point of the screen and
    // would otherwise hit whatever is there.
    void OpenGiftBox() {
        WaitForGiftBox();
        TapAt({270, 500});
        WaitForState(ClaimThemeRewardFlow);
    }

    // Shared end of the theme tests: nothing of the celebration is left over and no reward is
    // pending. The drag to the right proves that the row moves again, from island 5 at index 4 to
    // index 3.
    void ExpectAnOrdinaryScreenOnTheNewIsland() {
        EXPECT_TRUE(FindText("ROBIN'S WORLD\nISLAND 5") && Find("MapButton") && Find("BuildSign"));
        EXPECT_FALSE(Find("GiftBox") || Find("GiftCard") || Find("Fireworks") || Find("Congratulation"));
        EXPECT_TRUE(Player().Rewards.empty());
        Drag({100, 400}, {400, 400});
        EXPECT_EQ(Carousel().CurrentIndex(), 3);
        ExpectThatPlayWorks();
    }
};

TEST_F(NewIslandTest, AFinishedIslandIsCelebratedBeforeTheRowMovesOn) {
    StartOnIsland(0, {1, 1});
    Buy(2);
    WaitForState(NewIslandCelebration);
    // Counted from the start of the celebration, the fireworks are absent at 2.8 s, up at 5.8 s
    // and gone at 6.8 s, when the state is Default again.
    StepSeconds(2.8);
    EXPECT_FALSE(Find("Fireworks"));
    StepSeconds(3);
    EXPECT_TRUE(Find("Fireworks"));
    EXPECT_EQ(Carousel().CurrentIndex(), 0);

    StepSeconds(1);
    EXPECT_EQ(State(), Default);
    EXPECT_FALSE(Find("Fireworks"));
    Buy(3);
    WaitUntil([&] { return Player().Islands.back()[3] == 1; });
}

TEST_F(NewIslandTest, AnIslandThatIsFinishedBehindTheMapLeavesTheMapAlone) {
    StartOnIsland(0, {1, 1});
    // With the link silent the purchase stays unanswered, so the player is already on the map when
    // the island turns out to be finished.
    Server().SetLink(PlayerId(), LocalServer::Link::Silent);
    Buy(2);
    Tap("MapButton");
    Server().SetLink(PlayerId(), LocalServer::Link::Normal);
    WaitUntil([&] { return Carousel().IslandCount() == 2; });
    EXPECT_EQ(State(), Map);
    // Two islands take the indices 0 and 1, so index 2 is the map behind them. A celebration would
    // have moved the row away from it.
    EXPECT_EQ(Carousel().CurrentIndex(), 2);

    Carousel().SetCurrentIndex(1);
    StepSeconds(4);
    EXPECT_TRUE(FindText("ROBIN'S WORLD\nISLAND 2") && Find("BuildSign"));
    ExpectThatPlayWorks();
}

TEST_F(NewIslandTest, AFinishedThemeLeadsThroughItsStatesToOneClaim) {
    FinishTheme();
    const auto& changes = Record<MainScreenStateChangeSignal>();
    const auto& claims = Record<RewardClaimRequestSignal>();
    const auto& events = Record<NewIslandUnlockAnimationEventSignal>();
    const std::int64_t coins = Player().Coins;

    // The row is held during the way: this drag changes neither the index nor the state, or Map
    // would turn up among the recorded states.
    Drag({400, 400}, {100, 400});
    PressNext();
    EXPECT_EQ(Carousel().CurrentIndex(), 3);
    OpenGiftBox();
    EXPECT_FALSE(Find("BuildSign"));
    // A second tap on the opened box must not send a second claim.
    TapAt({270, 500});
    WaitForState(Default);

    std::vector<MainScreenState> states;
    for (const auto& change : changes) states.push_back(change.State);
    EXPECT_THAT(states, ElementsAre(NewThemeFlow, ClaimThemeRewardFlow, Default));
    EXPECT_EQ(claims.size(), 1u);
    EXPECT_EQ(events.size(), 4u) << "Fireworks, and three cards";
    EXPECT_GT(Player().Coins, coins);
    ExpectAnOrdinaryScreenOnTheNewIsland();
}

TEST_F(NewIslandTest, TheGiftPaysWhatItsCardShowsThoughTheIslandHasChangedSinceTheLogin) {
    // The amount on the card has to follow the island reached after the login. The test takes what
    // the server really added and looks for that number on the screen.
    StartOnIsland(0, {1, 1}, [](LocalServer::Player& player) {
        player.GiftReadyAt = {};
        player.GiftsClaimed = 0;  // A coin gift, which grows with the island.
    });
    Buy(2);
    WaitForState(NewIslandCelebration);
    WaitForState(Default);
    StepSeconds(1);
    const std::int64_t coins = Player().Coins;

    Tap("GiftButton");
    StepSeconds(1);
    Tap("Gift/Card1");
    WaitUntil([&] { return Player().Coins != coins; });
    const std::string paid = Base::Format("+{0}", Player().Coins - coins);
    WaitUntil([&] { return FindText(paid) != nullptr; }, 1);
}

// Breaks off at three points before the box is opened, and after each the way begins again at
// Next. The last reconnect comes after the claim has been paid, so it leads to the ordinary screen
// instead.
TEST_F(NewIslandTest, AReconnectAtAnyStepStartsTheWayAgain) {
    FinishTheme();
    StepSeconds(3.5);
    Reconnect();
    PressNext();
    StepSeconds(0.4);
    Reconnect();
    PressNext();
    WaitForGiftBox();
    Reconnect();
    PressNext();
    OpenGiftBox();
    StepSeconds(7.5);
    Reconnect();
    EXPECT_EQ(State(), Default);
    ExpectAnOrdinaryScreenOnTheNewIsland();
}

TEST_F(NewIslandTest, AClaimThatTheServerRefusesEndsTheWayAndLeavesTheRewardForTheNextStart) {
    FinishTheme();
    PressNext();
    WaitForGiftBox();
    // Refuses one claim, so the claim after the reconnect further down is paid.
    RefuseNextRewardClaim();

    TapAt({270, 500});
    WaitForState(Default);
    EXPECT_TRUE(Find("MapButton") && Find("BuildSign"));
    EXPECT_FALSE(Find("GiftBox"));
    EXPECT_TRUE(Resolve<RewardsData>().HasReward(PendingRewardType::ThemeReward));
    EXPECT_EQ(Player().Rewards.size(), 1u);
    Drag({100, 400}, {400, 400});
    EXPECT_EQ(Carousel().CurrentIndex(), 3) << "the islands move again";

    Reconnect();
    PressNext();
    OpenGiftBox();
    WaitForState(Default);
    ExpectAnOrdinaryScreenOnTheNewIsland();
}

TEST_F(NewIslandTest, TheRefusalOfAnotherClaimLeavesTheWayWaitingForTheBoxsClaim) {
    FinishTheme();
    PressNext();
    WaitForGiftBox();
    RewardsData& rewards = Resolve<RewardsData>();
    rewards.AddReward(std::make_shared<PendingReward>(PendingRewardType::Raid, true));
    // Recorded from the box onwards, so NewThemeFlow is already past. Had the raid's refusal ended
    // the way, Default would come too early or twice.
    const auto& states = Record<MainScreenStateChangeSignal>();

    // The raid's claim is refused once the box's has gone out too, which is paid.
    RefuseNextRewardClaim();
    // No answer arrives while the link is silent, which gets both claims out before the first is
    // decided.
    Server().SetLink(PlayerId(), LocalServer::Link::Silent);
    rewards.ClaimReward(PendingRewardType::Raid);
    TapAt({270, 500});
    Server().SetLink(PlayerId(), LocalServer::Link::Normal);
    WaitForState(Default);
    std::vector<MainScreenState> passed;
    for (const auto& signal : states) passed.push_back(signal.State);
    EXPECT_THAT(passed, ElementsAre(ClaimThemeRewardFlow, Default));
    EXPECT_TRUE(Player().Rewards.empty());
}

TEST_F(NewIslandTest, ARewardLeftFromAnEarlierRunGoesStraightToTheBoxWhateverItHolds) {
    LaunchOnIsland(4, {}, [](LocalServer::Player& player) {
        player.Rewards = {{LocalServer::Occasion::NewTheme, {{LocalServer::Item::Raid, 2}}}};
    });
    WaitForScene(SceneType::MainMenu);
    // Swapped before the box is opened: 42 is no known entry type, yet its amount must still be
    // shown as +77 and the way must still reach Default.
    Resolve<RewardsData>().GetFirstReward()->Entries = {{RewardEntryType{42}, 77}, {RewardEntryType::Decor, 1}};
    OpenGiftBox();
    StepSeconds(2);
    EXPECT_TRUE(FindText("+77"));
    WaitForState(Default);
    ExpectAnOrdinaryScreenOnTheNewIsland();
}

TEST_F(NewIslandTest, TheLastIslandOfAllLeavesTheGamePlayable) {
    // Index 27 is island 28. No island follows it, so finishing it must leave the player there,
    // after a reconnect as well.
    StartOnIsland(27, {1, 1, 1, 1, 1});
    Buy(5);
    StepSeconds(5);
    EXPECT_EQ(State(), Default);
    Reconnect();
    EXPECT_TRUE(FindText("ROBIN'S WORLD\nISLAND 28"));
    ExpectThatPlayWorks();
}

TEST_F(NewIslandTest, ANewStreamOfCoinsHoldsBackTheRestOfTheLast) {
    StartOnIsland(0);
    const auto flow = [&] { Resolve<RewardCoinFlowManager>().Flow({-2, 0, 0}, {-2, 2, 0}, 1, false); };
    const RewardCoinView::Pool& pool = Resolve<RewardCoinView::Pool>();
    flow();
    StepSeconds(1);
    flow();
    StepSeconds(0.3);
    // Two coins are in the air 0.3 s into the second stream. The count reaches five 2 s later, and
    // another 2.5 s on every coin is back in the pool.
    EXPECT_EQ(pool.ActiveCount(), 2);
    StepSeconds(2);
    EXPECT_EQ(pool.ActiveCount(), 5);
    StepSeconds(2.5);
    EXPECT_EQ(pool.ActiveCount(), 0);
}

}  // namespace

}  // namespace Skerrow::Game::Views
