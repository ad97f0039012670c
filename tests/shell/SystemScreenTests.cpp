/*
 * Checks that Escape or a back button closes only what lies on top. An ad must end without
 * quitting the game, and a web view must close without taking the Settings popup under it along.
 */
#include <gtest/gtest.h>

#include "game/model/ads/ISkerrowAdManager.h"
#include "platform/ads/DesktopAdsSdk.h"
#include "platform/webview/DesktopWebView.h"
#include "shell/webview/WebViewUtils.h"
#include "support/game/MenuFixture.h"

namespace Skerrow::Game {
namespace {

struct SystemScreenTest : testing::Test, Testing::MenuFixture {};

TEST_F(SystemScreenTest, EscapeEndsAnAdAndNotTheGame) {
    StartAsReturningPlayer();
    Resolve<ISkerrowAdManager>().ShowAd({.AdType = AdType::Rewarded});
    WaitUntil([&] { return Find("AdPanel"); });

    PressKey(Engine::Key::Escape);
    EXPECT_FALSE(Resolve<Platform::DesktopAdsSdk>().Playing());
    EXPECT_FALSE(Host().HasQuit());
}

TEST_F(SystemScreenTest, ClosingTheWebViewLeavesThePopupUnderItOpen) {
    StartMenu();
    TapAndSettle("MenuButton");

    const std::function<void()> waysToClose[] = {[&] { Tap("WebViewPanel/Back"); },
                                                 [&] { PressKey(Engine::Key::Escape); }};
    // Both rounds use the same open popup, so the second also shows that the first left it intact.
    for (const auto& close : waysToClose) {
        WebViewUtils::Show(WebViewUtils::BlankPage, true);
        StepFrames(2);
        close();
        Settle();
        EXPECT_FALSE(Resolve<Platform::DesktopWebView>().IsShown());
        ASSERT_TRUE(Find("Settings"));
    }

    // Shows that Settings does react to Escape, so its survival above was not due to a key it
    // ignores.
    PressKey(Engine::Key::Escape);
    Settle();
    EXPECT_FALSE(Find("Settings"));
}

}  // namespace
}  // namespace Skerrow::Game
