/*
 * Drives the ad manager with a fake SDK whose events the tests raise by hand. The SDK's starting
 * leads the manager to request an ad for each of two units, and showing one leads it to request
 * the next. The fixture records the calls that reach the SDK and, separately, the events that the
 * manager reports with their ids, so that both sides of the exchange can be compared.
 */
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/Format.h"
#include "game/model/ads/MoPubAdManager.h"
#include "game/model/ads/MoPubAdUnitsData.h"

namespace Skerrow::Game {
namespace {

using Platform::AdFormat;
using testing::ElementsAre;
using testing::IsEmpty;

// Initialization completes within the call, so subscribers have heard of it when Initialize
// returns. Ready is filled by the tests, and Show takes the unit out again, as an ad can be shown
// once.
struct FakeAdsSdk : Platform::IAdsSdk {
    void Initialize(const std::string&) override {
        Started = true;
        OnInitialized.Raise();
    }
    bool IsInitialized() const override { return Started; }
    void ReportApplicationOpen(const std::string&) override {}
    void LoadPlugins(AdFormat, const std::string&) override {}
    void Request(AdFormat, const std::string& unit) override { Calls.push_back("request " + unit); }
    bool IsReady(AdFormat, const std::string& unit) const override { return Ready.contains(unit); }
    void Show(AdFormat, const std::string& unit) override {
        Ready.erase(unit);
        Calls.push_back("show " + unit);
    }

    bool Started = false;
    std::set<std::string> Ready;
    std::vector<std::string> Calls;
};

// Makes the unit's id the name of its type, so the tests can write "Rewarded" for both.
struct UnitsNamedByType : IAdUnitsData {
    std::string GetAdUnitId(AdType type) const override { return Base::ToString(type); }
};

class AdManager : public testing::Test {
protected:
    static constexpr AdFormat Video = AdFormat::RewardedVideo;

    // The events of the start are cleared, so that tests begin with the Load event. The SDK's
    // calls are kept, which is why the two first requests still appear there.
    void StartAndLoadAVideo() {
        sdk.Initialize("Rewarded");
        events.clear();
        ids.clear();
        sdk.Ready.insert("Rewarded");
        sdk.OnLoaded.Raise(Video, "Rewarded");
    }

    FakeAdsSdk sdk;
    UnitsNamedByType units;
    // Takes references to the units and the SDK, which therefore have to be declared before it.
    MoPubAdManager manager{units, sdk};
    std::vector<std::string> events;
    std::vector<int> ids;
    const Base::Subscription subscription =
        manager.Event.Subscribe([this](AdManagerEventType event, const AdResult& result, const AdParameters& ad) {
            events.push_back(Base::Format("{0}:{1}:{2}:{3}", event, ad.Placement, result.LineItemId, result.Error));
            ids.push_back(result.Id);
        });
};

// The request for the next ad comes between the events of the one on screen and has an id of its
// own, while the later events keep the first id. An impression for another unit is ignored; the
// matching one supplies "group", which the reward and the dismissal then carry too.
TEST_F(AdManager, ReportsTheLifeOfAnAdUnderOneIdWhileTheNextOneLoads) {
    StartAndLoadAVideo();
    manager.ShowAd({.AdType = AdType::Rewarded, .Placement = "energy"});
    sdk.OnShown.Raise(Video, "Rewarded");
    sdk.OnImpressionTracked.Raise("another unit", {.AdGroupId = "wrong"});
    sdk.OnImpressionTracked.Raise("Rewarded", {.AdGroupId = "group"});
    sdk.OnRewardReceived.Raise(Video, "Rewarded");
    sdk.OnClosed.Raise(Video, "Rewarded");

    EXPECT_THAT(sdk.Calls,
                ElementsAre("request Interstitial", "request Rewarded", "show Rewarded", "request Rewarded"));
    ASSERT_THAT(events, ElementsAre("Load:::", "Trigger:energy::", "Show:energy::", "Request:::",
                                    "Impression:energy:group:", "Reward:energy:group:", "Dismiss:energy:group:"));
    const int id = ids[0];
    EXPECT_THAT(ids, ElementsAre(id, id, id, testing::Ne(id), id, id, id));
}

// A failure to play and a failure to load each lead straight to a new request, and the reason goes
// into the failure's event alone.
TEST_F(AdManager, RequestsAnotherAdAfterEitherKindOfFailure) {
    StartAndLoadAVideo();
    manager.ShowAd({.AdType = AdType::Rewarded});
    sdk.OnFailedToPlay.Raise(Video, "Rewarded", "broken");
    sdk.OnLoadFailed.Raise(Video, "Rewarded", "no fill");
    EXPECT_THAT(events, ElementsAre("Load:::", "Trigger:::", "ShowFail:::broken", "Request:::", "LoadFail:::no fill",
                                    "Request:::"));
}

TEST_F(AdManager, ShowsAndReportsNothingBeforeTheSdkHasStarted) {
    sdk.Ready.insert("Rewarded");
    manager.ShowAd({.AdType = AdType::Rewarded});
    sdk.OnRewardReceived.Raise(Video, "Rewarded");
    EXPECT_THAT(sdk.Calls, IsEmpty());
    EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace Skerrow::Game
