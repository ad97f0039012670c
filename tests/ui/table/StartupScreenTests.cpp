/*
 * Follows the game from its launch to the main menu: splash, sign-up, login errors and the loading
 * screen over them. A test first sets the stored name or the failures the server is to answer
 * with, then launches, since the first requests go out by themselves. After that it waits for a
 * text or a scene and compares the screen with what the server recorded. Launching leaves the test
 * in the middle of the start, while the starting helpers go on to a settled screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "game/model/app/LoadingData.h"
#include "game/model/signals/ConnectionSignals.h"
#include "support/game/GameFixture.h"

namespace Skerrow::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct StartupScreenTest : testing::Test, Testing::GameFixture {
    // Only sets the option. Each test launches the game itself, because names and failures have to
    // be in place before that.
    StartupScreenTest() { Options.BareScenes = true; }
};

TEST_F(StartupScreenTest, TheSplashLeavesUnderTheLoadingScreen) {
    LaunchAsReturningPlayer();
    WaitUntil([&] { return Find("Splash"); });
    WaitUntilConnected();
    EXPECT_TRUE(Find("Splash"));
    EXPECT_FALSE(Find("LoadingScreen"));

    WaitUntil([&] { return !Find("Splash"); });
    // On the first frame without the splash the cover must already be almost opaque, or the change
    // beneath it would be seen.
    EXPECT_GT(Get("LoadingScreen/Cover").GetComponent<Engine::CanvasGroup>().Alpha(), 0.95f);
    WaitForScene(SceneType::MainMenu);
    EXPECT_FALSE(Find("LoadingScreen"));
}

/// The logo and its cards are drawn over the backdrop, so that what lies below never shows through them.
TEST_F(StartupScreenTest, TheLoadingScreenCoversAllBeforeItsLogoShowsAndUncoversOnlyOnceItHasGone) {
    StartAsReturningPlayer();
    // As drawn: every group on the way up fades what it holds.
    const auto alpha = [&](const std::string& path) {
        float alpha = 1;
        // Multiplies the alpha of each group from the object up to the root, so a half faded
        // picture in a half faded cover counts as 0.25.
        for (const Engine::Transform* at = &Get(path).Transform(); at; at = at->Parent()) {
            if (const auto* group = at->Object().FindComponent<Engine::CanvasGroup>()) alpha *= group->Alpha();
        }
        return alpha;
    };
    const auto expectCoveredWhileTheLogoShows = [&](const std::function<bool()>& until) {
        int framesWithLogo = 0;
        while (!until()) {
            StepFrames(1);
            // The screen may be absent on a frame, so it is looked for before the path below it is
            // read. Frames in which the logo is fully faded out prove nothing and are skipped.
            if (!Find("LoadingScreen") || alpha("LoadingScreen/Cover/Emblem/Logo/Picture") == 0) continue;
            ++framesWithLogo;
            EXPECT_EQ(alpha("LoadingScreen/Cover"), 1);
        }
        // Without this the check would also pass if the logo did not appear at all.
        EXPECT_GT(framesWithLogo, 0);
    };

    auto& loading = Resolve<LoadingData>();
    // Only its address matters: it names who is loading, and the same address must end what it
    // began.
    const int source = 0;
    loading.BeginLoading(&source);
    // The first run covers the way in, up to the loading state, and the second the way out, until
    // no loading is left.
    expectCoveredWhileTheLogoShows([&] { return loading.State() == LoadingState::Loading; });
    loading.EndLoading(&source);
    expectCoveredWhileTheLogoShows([&] { return loading.State() == LoadingState::NotLoading; });
}

TEST_F(StartupScreenTest, APlayerWithoutANameSignsUpWithTheOneTyped) {
    StartAtNameEntry();
    // Confirming an empty field must not sign anybody up, even after a second in which a request
    // could have reached the server.
    Tap("Confirm");
    StepSeconds(1);
    EXPECT_THAT(Server().Players(LocalServer::Role::Person), IsEmpty());

    Tap("InitialScreen/Name");
    Type("zoë");
    Tap("Confirm");
    WaitForScene(SceneType::MainMenu);
    // The name is stored in capitals, and letters outside ASCII are raised as well.
    EXPECT_EQ(Player().Name, "ZOË");
    EXPECT_FALSE(Find("InitialScreen"));
}

TEST_F(StartupScreenTest, ANameTakesNoMoreThanTheNicknameSetterAllows) {
    StartAtNameEntry();
    Tap("InitialScreen/Name");
    // Fifteen characters are typed and the first twelve are kept. In UTF-8 those twelve take 16
    // bytes, so a limit in bytes would have cut the name earlier.
    Type("zoëzoëzoëzoëzoë");
    Tap("Confirm");
    WaitForScene(SceneType::MainMenu);
    EXPECT_EQ(Player().Name, "ZOËZOËZOËZOË");  // Characters are counted, not bytes.
}

TEST_F(StartupScreenTest, ARefusedSignUpSaysSoAndIsNotRetried) {
    Script().HttpFailures = {{"/api/v1/users", 400}};
    LaunchAsReturningPlayer();
    WaitUntil([&] { return FindText("SIGN-UP FAILED"); });
    EXPECT_TRUE(FindText("THE SERVER DID NOT ACCEPT THE SIGN-UP."));
    // Long enough for an automatic retry to show itself. The journal then has to hold exactly one
    // sign-up.
    StepSeconds(7);
    EXPECT_TRUE(FindText("SIGN-UP FAILED"));
    const auto& requests = Server().Journal().Http;
    EXPECT_EQ(std::ranges::count(requests, "/api/v1/users", [](const auto& entry) { return entry.Request.Path; }), 1);
}

TEST_F(StartupScreenTest, ANameRefusedAtSignUpIsNotTriedAgainAfterARestart) {
    Options.Nickname = std::string(33, 'A');  // Longer than the server takes, as a name could be typed before.
    LaunchAsReturningPlayer();
    WaitUntil([&] { return FindText("SIGN-UP FAILED"); });

    // The refused name must not survive into the next run, or the player would meet the same
    // refusal at each start.
    Relaunch();
    WaitUntilConnected();
    EXPECT_NE(Player().Name, Options.Nickname);
}

TEST_F(StartupScreenTest, OnePressOfTryAgainSignsUpUnderAGeneratedNameWhereTheStoredOneWasRefused) {
    Options.Nickname = std::string(40, 'A');  // As an older version or an edited settings file could leave it.
    LaunchAsReturningPlayer();
    WaitUntil([&] { return FindText("SIGN-UP FAILED"); });

    TapText("TRY AGAIN");
    WaitForScene(SceneType::MainMenu);
    EXPECT_THAT(Player().Name, testing::MatchesRegex("G[0-9]{6}"));
    const auto& requests = Server().Journal().Http;
    // Two sign-ups in all: the refused one and the one with the generated name. A third would mean
    // that the stored name had been sent again after the press.
    EXPECT_EQ(std::ranges::count(requests, "/api/v1/users", [](const auto& entry) { return entry.Request.Path; }), 2);
}

TEST_F(StartupScreenTest, AMaintenanceBreakOffersNoButtonAndWaitsForThePlayerToComeBackLater) {
    Script().HttpFailures = {{.PathPart = "/api/", .Status = 503}};
    LaunchAsReturningPlayer();
    WaitUntil([&] { return FindText("MAINTENANCE BREAK"); });
    EXPECT_TRUE(FindText("THE SERVERS ARE UNDER MAINTENANCE. PLEASE TRY AGAIN LATER."));
    EXPECT_FALSE(Find("LoginError/Action"));

    const auto logins = [&] {
        return std::ranges::count_if(Server().Journal().Http,
                                     [](const auto& entry) { return entry.Request.Path.starts_with("/api/"); });
    };
    const auto asked = logins();
    // From here on the server would accept a login, so if the game sent one it would get past this
    // screen. That the count and the text stay the same shows that neither the tap nor the ten
    // seconds start one.
    Script().HttpFailures.clear();
    TapText("MAINTENANCE BREAK");
    StepSeconds(10);
    EXPECT_EQ(logins(), asked);
    EXPECT_TRUE(FindText("MAINTENANCE BREAK"));
    EXPECT_FALSE(Find("LoginError/Action"));
}

TEST_F(StartupScreenTest, AConnectionErrorIsShownUntilTheRetry) {
    // Unlike the maintenance answer, this one is retried without a tap, and the error goes away
    // once the game is in.
    Script().HttpFailures = {{.PathPart = "/api/", .Status = 500}};
    LaunchAsReturningPlayer();
    WaitUntil([&] { return FindText("CONNECTION ERROR"); });
    EXPECT_TRUE(FindText("CHECK YOUR INTERNET CONNECTION\nRETRYING..."));

    WaitForScene(SceneType::MainMenu);
    EXPECT_FALSE(Find("LoginError") || Find("Splash"));
}

TEST_F(StartupScreenTest, EachTapOpensTheUpdatePageOnceUntilAnotherErrorComes) {
    Script().HttpFailures = {{.PathPart = "/api/", .Status = 403, .Code = 100}};
    LaunchAsReturningPlayer();
    WaitUntil([&] { return FindText("GOOD NEWS"); });
    TapText("UPDATE");
    EXPECT_THAT(OpenedUrls, ElementsAre(testing::StartsWith("http")));
    // The corner is far from the label, so the whole screen acts as the button, and each tap opens
    // the page exactly once.
    TapAt({10, 10});
    EXPECT_EQ(OpenedUrls.size(), 2u);

    // The new error must also take away the tap action of the old one, not only its text.
    Fire(ConnectionErrorSignal{ConnectionError::Maintenance});
    EXPECT_TRUE(FindText("MAINTENANCE BREAK"));
    EXPECT_FALSE(FindText("UPDATE"));
    TapAt({10, 10});
    EXPECT_EQ(OpenedUrls.size(), 2u);
}

TEST_F(StartupScreenTest, OnlyWebAndStoreAddressesAreOpened) {
    StartAsReturningPlayer();
    for (const char* address :
         {"file:///etc/passwd", "mailto:a@example.com", "--help", "", "market://details?id=skerrow"}) {
        // Each signal replaces the address before it. The first four taps must open nothing, so
        // the list ends with the store address alone.
        Fire(ConnectionErrorSignal{ConnectionError::ForceUpdate, address});
        TapText("UPDATE");
    }
    EXPECT_THAT(OpenedUrls, ElementsAre("market://details?id=skerrow"));
}

TEST_F(StartupScreenTest, ANewcomerSeesNoConnectionError) {
    // A plain launch, without the returning player's stored name. The error comes when the game is
    // already connected and must not cover the sign-up.
    Launch();
    WaitUntilConnected();
    Fire(ConnectionErrorSignal{ConnectionError::Maintenance});
    EXPECT_FALSE(Find("LoginError"));
}

}  // namespace
}  // namespace Skerrow::Game
