/*
 * Checks which tracking records ads leave behind. One test plays a rewarded and an interstitial ad
 * through the desktop SDK and reads the records of their whole course; the other raises failures
 * and an impression on the ad manager by hand, then repeats them after the controller is disposed.
 * Both read through the probe, whose Take hands out each record once, so the order of the reads
 * matters.
 */
#include "analytics/game/AnalyticsProbe.h"
#include "analytics/game/ads/AdsAnalyticsController.h"
#include "game/model/ads/ISkerrowAdManager.h"
#include "game/model/user/MyUserData.h"
#include "platform/ads/DesktopAdsSdk.h"

namespace Skerrow::Game {
namespace {

struct AdsAnalyticsTest : testing::Test, Testing::GameFixture {
    AdsAnalyticsTest() {
        Options.BareScenes = true;
        StartAsReturningPlayer([](LocalServer::Player& player) { player.Coins = 750; });
        // Both kinds have finished loading before a test begins, so their loading records are
        // there to be read or dropped.
        WaitUntil([&] { return Ads().IsAdReady(AdType::Rewarded) && Ads().IsAdReady(AdType::Interstitial); });
    }

    ISkerrowAdManager& Ads() { return Resolve<ISkerrowAdManager>(); }

    TrackedRecords Watch(const AdParameters& ad) {
        const auto& sdk = Resolve<Platform::DesktopAdsSdk>();
        Ads().ShowAd(ad);
        // Waits for the start first: before it nothing is playing, and the wait for the end would
        // pass at once.
        WaitUntil([&] { return sdk.Playing().has_value(); });
        WaitUntil([&] { return !sdk.Playing(); });
        StepSeconds(1);
        return Probe.Take().Only("ad_monetization");
    }

    AnalyticsProbe Probe{*this};
};

TEST_F(AdsAnalyticsTest, AnAdIsReportedFromItsRequestToItsEnd) {
    const TrackedRecords loading = Probe.Take().Only("ad_monetization");
    // The interstitial has been loaded too, but leaves no loading record.
    EXPECT_THAT(loading.Column("kingdom"), testing::Each("rewarded"));
    EXPECT_THAT(loading.Column("phylum"), testing::UnorderedElementsAre("initialized", "ad_requested", "ad_loaded"));

    // With 4 starts in hand this is "start:4:".
    const std::string starts = Base::Format("start:{0}:", Resolve<MyUserData>().Start.Amount());
    const TrackedRecords rewarded = Watch({AdType::Rewarded, "energy", {RewardEntryType::Start, 2}});
    EXPECT_THAT(rewarded.Column("phylum"),
                testing::UnorderedElementsAre("click_button", "ad_start", "ad_watch_details", "ad_watch_complete",
                                              "ad_requested", "ad_loaded"));
    // The double slash is an empty family between the placement and the balance.
    EXPECT_EQ(rewarded.at(0).ToString(), "ad_monetization: rewarded/click_button/energy//" + starts);
    EXPECT_THAT(rewarded.Only("ad_monetization: rewarded/ad_watch_complete/energy").ToLines(),
                ElementsAre(testing::EndsWith(starts + " = 2")));

    const TrackedRecords interstitial = Watch({AdType::Interstitial, "raid"});
    EXPECT_THAT(interstitial.Column("phylum"),
                testing::UnorderedElementsAre("ad_trigger", "ad_start", "ad_watch_details", "ad_close_button"));
    // Only the first record carries the balance, here the 750 coins the player was given.
    EXPECT_THAT(interstitial.Column("genus"), ElementsAre("coin:750:", "", "", ""));
}

TEST_F(AdsAnalyticsTest, FailuresAndRevenueAreReportedUntilTheControllerIsDisposed) {
    // Drops the loading records.
    Probe.Take();
    const AdImpression impression{.AdGroupName = "group",
                                  .NetworkName = "net",
                                  .Country = "NO",
                                  .Currency = "USD",
                                  .Precision = "exact",
                                  .PublisherRevenue = 0.25};
    const AdResult result{.Error = "no fill", .AdUnitId = "unit", .Impression = impression, .Id = 3};
    auto& analytics = Resolve<Controllers::Analytics::Ads::AdsAnalyticsController>();
    const auto raiseAll = [&] {
        for (const AdType type : {AdType::Rewarded, AdType::Interstitial}) {
            Ads().Event.Raise(AdManagerEventType::LoadFail, result, {type, "here"});
            Ads().Event.Raise(AdManagerEventType::ShowFail, result, {type, "here"});
        }
        Ads().Event.Raise(AdManagerEventType::Impression, result, {AdType::Interstitial, "here"});
    };

    // Five events make three records, as neither failure of the interstitial is reported.
    raiseAll();
    const TrackedRecords records = Probe.Take().Only("ad_monetization");
    EXPECT_THAT(records.ToLines(),
                ElementsAre("ad_monetization: rewarded/ad_load_failed/unit//no fill",
                            "ad_monetization: rewarded/error/here/no fill",
                            "ad_monetization: interstitial/ad_watch_details/group:net:NO/USD:exact:0.25 = 0"));
    // From the Id of the result.
    EXPECT_THAT(records.Column("attribute"), testing::Each("3"));

    analytics.Dispose();
    raiseAll();
    Ads().Initialized.Raise();
    EXPECT_THAT(Probe.Take("ad_monetization"), IsEmpty());
}

}  // namespace

}  // namespace Skerrow::Game
