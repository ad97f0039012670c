/*
 * Photographs the start of the game: the splash, the loading cover, the name entry and the login
 * error in its several forms. The error pictures script HTTP failures for the local server,
 * launch, and wait for the LoginError object to appear. Options and failures have to be set before
 * the launch that is to meet them.
 */
#include <gtest/gtest.h>

#include "game/model/app/LoadingData.h"
#include "support/game/GameFixture.h"

namespace Skerrow::Game {
namespace {

struct StartupScreenshots : testing::Test, Testing::GameFixture {
    // Assigns the list of failures instead of adding to it, so a failure from an earlier call
    // cannot spill into this launch. That lets one test call it several times in a row.
    void ShootError(const LocalServer::HttpFailure& failure, const std::string& name) {
        Script().HttpFailures = {failure};
        LaunchAsReturningPlayer();
        WaitUntil([&] { return Find("LoginError"); });
        StepSeconds(0.6);
        SaveScreenshot(name);
    }
};

TEST_F(StartupScreenshots, SplashAndLoading) {
    LaunchAsReturningPlayer();
    WaitUntilConnected();
    SaveScreenshot("startup-splash");

    WaitForScene(SceneType::MainMenu);
    // Raises the cover by hand once the main menu is up, and nothing in the test ends it, so it is
    // still there 1.5 seconds later.
    Resolve<LoadingData>().BeginLoading(this);
    StepSeconds(1.5);
    SaveScreenshot("startup-loading");
}

TEST_F(StartupScreenshots, NameEntry) {
    StartAtNameEntry();
    Tap("InitialScreen/Name");
    Type("Robin");
    SaveScreenshot("startup-name-entry");
}

/// The longest name that the nickname setter takes, in the widest letter.
TEST_F(StartupScreenshots, WidestName) {
    StartAtNameEntry();
    Tap("InitialScreen/Name");
    Type("WWWWWWWWWWWW");
    SaveScreenshot("startup-name-entry-widest");
    TapAt({10, 10});
    StepFrames(2);
    SaveScreenshot("startup-name-entry-widest-done");
}

TEST_F(StartupScreenshots, ConnectionErrors) {
    ShootError({.PathPart = "/api/", .Status = 403, .Code = 100}, "error-update");
    ShootError({.PathPart = "/api/", .Status = 503}, "error-maintenance");
    ShootError({.PathPart = "/api/", .Status = 500}, "error-connection");
    ShootError({.PathPart = "/api/v1/users", .Status = 400}, "error-sign-up");
}

TEST_F(StartupScreenshots, LostConnection) {
    StartAsReturningPlayer();
    StartBotGame();
    // Scripted before the connection is dropped, since a reconnection begun without them could get
    // through and no error would show.
    Script().HttpFailures = {{.PathPart = "/api/", .Status = 500},
                             {.PathPart = "/api/", .Status = LocalServer::HttpFailure::NoAnswer}};
    Server().Drop(PlayerId());
    WaitUntil([&] { return Find("LoginError"); });
    StepSeconds(1);
    SaveScreenshot("error-connection-lost");

    StepSeconds(3);
    SaveScreenshot("error-reconnecting");
}

TEST_F(StartupScreenshots, OtherShapesOfScreen) {
    Options.Width = 412;
    StartAtNameEntry();
    SaveScreenshot("startup-name-entry-9x21");

    Options.Width = 720;
    ShootError({.PathPart = "/api/", .Status = 503}, "error-maintenance-3x4");
}

}  // namespace
}  // namespace Skerrow::Game
