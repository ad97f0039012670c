#include <gtest/gtest.h>

#include "game/model/ads/ISkerrowAdManager.h"
#include "game/model/signals/LegalSignals.h"
#include "platform/webview/DesktopWebView.h"
#include "shell/sharing/SharingUtils.h"
#include "support/game/GameFixture.h"

namespace Skerrow::Game {
namespace {

struct StandInScreenshots : testing::Test, Testing::GameFixture {};

TEST_F(StandInScreenshots, AdWebViewAndShare) {
    StartAsReturningPlayer();

    Resolve<ISkerrowAdManager>().ShowAd({.AdType = AdType::Rewarded});
    StepSeconds(2.2);
    SaveScreenshot("standin-ad");
    Tap("AdPanel/Close");

    Fire<GdprRequestDataFlowSignal>();
    // Right after the signal the address is still about:blank, so the picture has to wait for a
    // real page.
    WaitUntil([&] { return Resolve<Platform::DesktopWebView>().Url().starts_with("http"); });
    SaveScreenshot("standin-web-view");
    Tap("WebViewPanel/Back");

    SharingUtils::ShareText(ShareTarget::Other, "Come and play");
    StepFrames(3);
    SaveScreenshot("standin-share");
}

}  // namespace
}  // namespace Skerrow::Game
