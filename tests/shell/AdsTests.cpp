/*
 * Tests when ads appear, when they pay, and how they bear on the connection's keep-alive and on
 * the player's privacy choice. The tests fire the game's signals or ask the ad manager directly,
 * then look at what the desktop ad kit is playing. The two helpers put back what they change, the
 * ad and the link, so that they can be called repeatedly within one launch.
 */
#include "game/model/ads/ISkerrowAdManager.h"
#include "game/model/app/TutorialData.h"
#include "game/model/rewards/RewardsData.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/signals/IslandSignals.h"
#include "game/model/signals/RewardSignals.h"
#include "game/model/signals/SceneSignals.h"
#include "platform/ads/DesktopAdsSdk.h"
#include "shell/ShellFixture.h"

namespace Skerrow::Game {
namespace {

using namespace testing;

struct AdsTest : ShellFixture {
    Platform::DesktopAdsSdk& Sdk() { return Resolve<Platform::DesktopAdsSdk>(); }
    ISkerrowAdManager& Ads() { return Resolve<ISkerrowAdManager>(); }

    /// Whether the signal brings up an ad, which is then skipped.
    bool ShowsAnAd(const auto& signal) {
        Fire(signal);
        StepFrames(2);
        const bool isShown = Sdk().Playing().has_value();
        Sdk().Skip();
        StepFrames(2);
        return isShown;
    }

    /// Whether the keep-alive notices that the server has fallen silent.
    bool NoticesSilence() {
        const auto& lags = Record<ConnectionLaggingStateSignal>();
        Server().SetLink(PlayerId(), LocalServer::Link::Silent);
        StepSeconds(12);
        Server().SetLink(PlayerId(), LocalServer::Link::Normal);
        return !lags.empty();
    }
};

TEST_F(AdsTest, InterstitialsFollowHitsLostGamesAndNewThemes) {
    StartAsReturningPlayer();
    const auto claim = [](PendingRewardType type) {
        return RewardClaimConfirmedSignal{std::make_shared<PendingReward>(type, true)};
    };
    // Goes through the whole enumeration, so a type added later is expected to bring no ad until
    // it is named here.
    for (const auto type : Base::EnumValues<PendingRewardType>()) {
        using enum PendingRewardType;
        EXPECT_EQ(ShowsAnAd(claim(type)), type == Attack || type == Raid || type == Revenge) << Base::EnumName(type);
    }
    EXPECT_TRUE(ShowsAnAd(NewThemeNextButtonClickedSignal{}));

    // After a lost game the ad waits for the move from the table to the main menu; a win followed
    // by the same move brings none.
    const SceneChangeCompleteSignal leftTheTable{SceneType::Game, SceneType::MainMenu};
    EXPECT_FALSE(ShowsAnAd(GameOverSignal{.Result = GameResult::Win}));
    EXPECT_FALSE(ShowsAnAd(leftTheTable));
    Fire(GameOverSignal{.Result = GameResult::Loss});
    EXPECT_TRUE(ShowsAnAd(leftTheTable));
    Resolve<RewardsData>().AddReward(claim(PendingRewardType::GameEnd).PendingReward);
    EXPECT_FALSE(ShowsAnAd(leftTheTable));

    // The same claim brought an ad above, so it is this tutorial state that holds it back.
    Resolve<TutorialData>().SetState(TutorialState::FirstTimeMainMenuOnly);
    EXPECT_FALSE(ShowsAnAd(claim(PendingRewardType::Attack)));
}

TEST_F(AdsTest, ARewardedAdPaysOnlyWhenItIsWatchedToItsEnd) {
    StartAsReturningPlayer();
    int rewards = 0;
    // Kept in a variable so that the subscription lasts for the whole test. The comparison adds 1
    // for a Reward event and 0 for others.
    const auto subscription =
        Ads().Event.Subscribe([&](auto event, auto&&...) { rewards += event == AdManagerEventType::Reward; });

    Ads().ShowAd({.AdType = AdType::Rewarded});
    EXPECT_FALSE(Ads().IsAdReady(AdType::Rewarded));
    StepSeconds(1.5);
    // After 1.5 seconds the countdown of about five shows 4.
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"ADVERTISEMENT", "4"}));
    Tap("AdPanel/Close");
    // Waits past the ad's full length, so that a reward still due after the early close would be
    // counted.
    StepSeconds(5);
    EXPECT_EQ(rewards, 0);

    Ads().ShowAd({.AdType = AdType::Rewarded});
    StepSeconds(5.2);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Find("AdPanel"));
}

TEST_F(AdsTest, TheKeepAliveRestsDuringAnAdButNotAfterOneThatFails) {
    StartAsReturningPlayer();
    // Raised by hand, with no ad playing: the event alone has to make the keep-alive rest, until
    // Dismiss wakes it.
    Ads().Event.Raise(AdManagerEventType::Trigger, {}, {});
    EXPECT_FALSE(NoticesSilence());
    Ads().Event.Raise(AdManagerEventType::Dismiss, {}, {});

    // An ad that fails to show must not leave the keep-alive resting, so the silence has to be
    // noticed this time.
    Sdk().ShowingsToFail = 1;
    Ads().ShowAd({.AdType = AdType::Interstitial});
    EXPECT_TRUE(NoticesSilence());
}

TEST_F(AdsTest, APlayerWhoHasOptedOutGetsNoneFromTheNextStartOn) {
    Script().PrivacyVariant = "OptedOut";
    StartAsReturningPlayer();
    // The opt-out takes effect at the next start, so ads are still available in this one.
    EXPECT_TRUE(Ads().IsAvailable());

    Relaunch();
    WaitForScene(SceneType::MainMenu);
    EXPECT_FALSE(Ads().IsAvailable());
    EXPECT_FALSE(ShowsAnAd(NewThemeNextButtonClickedSignal{}));
}

}  // namespace
}  // namespace Skerrow::Game
