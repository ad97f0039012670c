/*
 * Checks the desktop SDK classes by the records they keep, such as Shares, Events and CrashLog.
 * Some tests start the app and resolve the SDK that the shell itself uses, so they cover the path
 * from the shell to the SDK. Others build an SDK directly and need no started app.
 */
#include "game/model/app/DeploymentSettings.h"
#include "platform/analytics/DesktopAppAnalyticsSdk.h"
#include "platform/attribution/DesktopAttributionSdk.h"
#include "platform/share/DesktopShareSdk.h"
#include "platform/social/DesktopSocialSdk.h"
#include "platform/webview/DesktopWebView.h"
#include "shell/ShellFixture.h"
#include "shell/sharing/SharingSystem.h"
#include "shell/sharing/SharingUtils.h"
#include "shell/webview/WebViewUtils.h"

namespace Skerrow::Game {
namespace {

using namespace Platform;
using namespace testing;

using SdkTest = ShellFixture;

TEST_F(SdkTest, TheSocialSdkStartsWithTheAppIdOfItsServers) {
    for (const BuildType build : {BuildType::PROD, BuildType::TEST}) {
        // The build type has to be set before the start, which is when the SDK gets its app id.
        // Each pass starts the app again, and a count of one activation in both passes shows that
        // it does not carry over.
        Options.Configuration = build;
        StartAsReturningPlayer();
        const auto& sdk = Resolve<DesktopSocialSdk>();
        const PerEnvironment& ids = Resolve<DeploymentSettings>().SocialAppIds;
        EXPECT_EQ(sdk.Configuration->AppId, build == BuildType::PROD ? ids.Production : ids.Development);
        EXPECT_EQ(sdk.Activations, 1);
    }
}

TEST_F(SdkTest, TheCrashReporterGetsTheLogOnlyIfItWorks) {
    StartAsReturningPlayer();
    EXPECT_THAT(Resolve<DesktopAppAnalyticsSdk>().CrashLog(), Contains("GameServerWebHandler Response: 200"));

    Relaunch();
    // Set after the relaunch but before the main menu is reached, so the start-up meets a reporter
    // whose dependencies are missing. The log then stays empty and one error names the status.
    Resolve<DesktopAppAnalyticsSdk>().Dependencies = DependencyStatus::UnavailableMissing;
    WaitForScene(SceneType::MainMenu);
    EXPECT_THAT(Resolve<DesktopAppAnalyticsSdk>().CrashLog(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("UnavailableMissing")));
}

TEST_F(SdkTest, AttributionCountsOnlyBetweenItsStartAndForgetMe) {
    DesktopAttributionSdk sdk;
    // Of the three events only the middle one is kept: this one comes before Start, and the last
    // one after ForgetMe.
    sdk.TrackEvent({"early"});
    EXPECT_EQ(sdk.AdId(), "");
    sdk.Start({});
    sdk.TrackEvent({"counted"});
    sdk.ForgetMe();
    sdk.TrackEvent({"late"});
    EXPECT_THAT(sdk.Events, ElementsAre(Field(&AttributionEvent::Token, "counted")));
}

TEST_F(SdkTest, EachShareTargetReachesItsServiceWhileTheConnectorLives) {
    StartAsReturningPlayer();
    auto& sdk = Resolve<DesktopShareSdk>();
    // Shares go out in the order of the enum, and the expected list below relies on that order.
    // Adding or moving a ShareTarget means changing the list too.
    for (const ShareTarget target : Base::EnumValues<ShareTarget>()) SharingUtils::ShareText(target, "Join me");
    const auto by = [](std::optional<ShareService> service) {
        // Matches a share by its two parts, the service and the content. The service is empty for
        // the second target, which is shared without naming one.
        return FieldsAre(service, Field(&ShareContent::Text, "Join me"));
    };
    EXPECT_THAT(sdk.Shares, ElementsAre(by(ShareService::WhatsApp), by(std::nullopt), by(ShareService::Message),
                                        by(ShareService::Twitter), by(ShareService::Sheet)));

    sdk.Shares.clear();
    // This is the package name of Messenger on Android. With it missing, the share is dropped and
    // the target reports itself unavailable, while Other is unaffected.
    sdk.MissingPackages = {"com.facebook.orca"};
    SharingUtils::ShareText(ShareTarget::Messenger, "Join me");
    EXPECT_THAT(sdk.Shares, IsEmpty());
    EXPECT_FALSE(SharingUtils::IsShareAvailable(ShareTarget::Messenger));
    EXPECT_TRUE(SharingUtils::IsShareAvailable(ShareTarget::Other));

    // After a bare Launch even Other, available a moment ago, is refused, so availability depends
    // on the running connector as well as on the packages.
    Launch();
    EXPECT_FALSE(SharingUtils::IsShareAvailable(ShareTarget::Other));
}

TEST_F(SdkTest, SharingFindsAWayRoundAMissingApplication) {
    DesktopShareSdk share;
    DesktopSocialSdk social;
    // Each service takes a different way out: Twitter opens a web address, Facebook shares the
    // link through the social SDK, and mail has no substitute and leaves no trace.
    share.MissingServices = {ShareService::Twitter, ShareService::Facebook, ShareService::Mail};
    Tessorix::Systems::Sharing::DummySharingSystem sharing(share, social, "https://share.example/new");

    sharing.TwitterShare("you&me", "https://a/?b");
    sharing.FacebookShare("Title", "Text", "https://a/");
    sharing.MailShare("Subject", "Body");
    // Text and link are escaped before they join the query. Otherwise the & in "you&me" would end
    // the text parameter after "you".
    EXPECT_THAT(OpenedUrls, ElementsAre("https://share.example/new?text=you%26me&url=https%3A%2F%2Fa%2F%3Fb"));
    EXPECT_THAT(social.SharedLinks, ElementsAre("https://a/"));
    EXPECT_THAT(share.Shares, IsEmpty());
}

TEST_F(SdkTest, APageCanCloseItselfAndOpenWebAddressesOnly) {
    StartAsReturningPlayer();
    std::vector<std::string> dismissed;
    const auto subscription = WebViewUtils::WebViewDismissed.Subscribe([&](auto& url) { dismissed.push_back(url); });
    WebViewUtils::Show("https://first.example/", true);
    // Shown while the first page is still open. Only this page's address is reported as dismissed
    // at the end.
    WebViewUtils::Show("https://second.example/", false);

    for (const char* link :
         {"move?url=https%3A%2F%2Fhelp.example%2F", "move?url=file%3A%2F%2F%2Fetc", "dance", "close"}) {
        Resolve<DesktopWebView>().Navigate(std::string("skerrowview://") + link);
    }
    StepFrames(3);
    EXPECT_THAT(OpenedUrls, ElementsAre("https://help.example/"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GDPR Webview move error")));
    EXPECT_THAT(dismissed, ElementsAre("https://second.example/"));
}

}  // namespace
}  // namespace Skerrow::Game
