/*
 * Puts the views that several scenes share on one canvas in a scene of its own and runs them
 * inside the whole game. The loading tests follow one path: a loading begins, the loading screen's
 * camera draws into a texture, and an image in the scene shows that texture. The others cover
 * reconnecting, match-making, avatars, gained items and the result banner. The fixture's
 * constructor must have finished loading the scene before a test uses its canvas, and loadings are
 * begun and ended with the same pointer as their source.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "game/model/app/LoadingData.h"
#include "platform/social/DesktopSocialSdk.h"
#include "scenes/kit/Kit.h"
#include "scenes/shared/GainViews.h"
#include "scenes/shared/LoadingViews.h"
#include "scenes/shared/SharedViews.h"
#include "support/game/GameFixture.h"
#include "ui/table/loading/RenderTextureLoadingView.h"

namespace Skerrow::Game::Scenes {
namespace {

/// The real game at its main screen, which is bare but for the views that lie over the loading screen.
struct SharedViewTest : testing::Test, Testing::GameFixture {
    // The option is set before the game starts, and the scene is loaded only once the game runs.
    // The loading picture is added first, so it is the first sibling on the canvas, and the popup
    // and the text come after it.
    SharedViewTest() {
        Options.BareScenes = true;
        StartAsReturningPlayer();
        LoadScene("Views", [this](Engine::Scene& scene) {
            canvas = Kit::AddOverlayCanvas(scene.AddObject("Views"), CameraOrder::Interface);
            canvas->Camera()->MarkAsMain();
            scene.Container().Bind(AddLoadingTexture(*canvas));
            matchMaking = AddMatchMakingView(*canvas);
            AddReconnectPopup(*canvas);
            scene.Container().On<ConnectionStateChangeSignal>(AddReconnectText(*canvas),
                                                              &ReconnectText::OnConnectionStateChange);
        });
    }

    // Filled while the scene loads, so they are of use only from the end of the constructor on.
    Engine::Handle<Engine::Canvas> canvas;
    Engine::Handle<MatchMakingView> matchMaking;
};

TEST_F(SharedViewTest, TheLoadingScreenIsDrawnIntoTheSceneWhileThatLives) {
    // The camera belongs to the loading view and not to the loaded scene, so it can still be asked
    // for its target after the scene is unloaded.
    const auto& camera = Resolve<RenderTextureLoadingView>().Object().GetInChildren<Engine::Camera>();
    EXPECT_FALSE(Find("LoadingTexture"));

    bool covered = false;
    Resolve<LoadingData>().BeginLoading(this, [&] { covered = true; });
    // The callback has to wait until the screen is covered and must not run inside the call that
    // begins the loading.
    EXPECT_FALSE(covered);
    WaitUntil([&] { return covered; }, 1);
    ASSERT_TRUE(camera.Target());
    // The image must show the very texture the camera draws into, not a copy of it.
    EXPECT_EQ(Get("LoadingTexture").GetComponent<Engine::Image>().Sprite().Sheet, camera.Target());

    UnloadScene("Views");
    EXPECT_FALSE(camera.Target());
}

TEST_F(SharedViewTest, OnAWideWindowTheLoadingPictureIsOfTheWholeWindowAndCoversIt) {
    Host().Screen().Width = 1280;
    // Gives the new window size time to reach the views before the loading begins.
    Host().Screen().Height = 720;
    StepFrames(2);
    bool covered = false;
    Resolve<LoadingData>().BeginLoading(this, [&] { covered = true; });
    WaitUntil([&] { return covered; }, 1);

    // The loading screen is laid out in the game's area in the middle of the picture, and its backdrop goes on.
    const auto& camera = Resolve<RenderTextureLoadingView>().Object().GetInChildren<Engine::Camera>();
    ASSERT_TRUE(camera.Target());
    EXPECT_EQ(camera.Target()->Width(), 1280);
    EXPECT_EQ(camera.Target()->Height(), 720);
    EXPECT_EQ(camera.PixelRect(), Host().Screen().GameArea());
    // The picture is as large as the window, so a point has the same coordinates in both and they
    // can be compared directly.
    const Engine::Bitmap shown = Screenshot();
    const Engine::Bitmap picture = camera.Target()->ReadPixels();
    // One point near the left edge, one in the middle column and one near the right edge. Opaque
    // black there would mean that the picture does not reach so far.
    for (const auto& [x, y] : {std::pair{20, 360}, {640, 700}, {1260, 40}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        EXPECT_NE(shown.At(x, y), (Engine::Bitmap::Pixel{0, 0, 0, 255}));
        // Compared channel by channel, with up to 3 steps of difference allowed for drawing the
        // picture once more.
        for (const auto& [seen, drawn] : {std::pair{shown.At(x, y).R, picture.At(x, y).R},
                                          {shown.At(x, y).G, picture.At(x, y).G},
                                          {shown.At(x, y).B, picture.At(x, y).B}}) {
            EXPECT_NEAR(seen, drawn, 3);
        }
    }
}

TEST_F(SharedViewTest, TheLoadingScreenTakesTheShapeOfAWindowResizedWhileItShows) {
    const auto& camera = Resolve<RenderTextureLoadingView>().Object().GetInChildren<Engine::Camera>();
    // The loading screen is covered at the old size first, so its texture has to be replaced while
    // it is on show.
    bool covered = false;
    Resolve<LoadingData>().BeginLoading(this, [&] { covered = true; });
    WaitUntil([&] { return covered; }, 1);

    // The picture is of the whole window, with the loading screen in the game's area in its middle.
    Host().Screen().Width = 1280;
    Host().Screen().Height = 720;
    StepFrames(2);
    ASSERT_TRUE(camera.Target());
    EXPECT_EQ(std::pair(camera.Target()->Width(), camera.Target()->Height()), std::pair(1280, 720));
    EXPECT_EQ(camera.PixelRect(), Host().Screen().GameArea());
    // A new texture for the camera is not enough: the image must have moved on to it too, or it
    // would go on showing the old one.
    EXPECT_EQ(Get("LoadingTexture").GetComponent<Engine::Image>().Sprite().Sheet, camera.Target());
}

TEST_F(SharedViewTest, ALostConnectionCanBeRetriedByHandUnderTheError) {
    // Set before the connection is dropped, so that the game's own attempt to come back meets the
    // maintenance answer.
    Script().HttpFailures = {{.PathPart = "/api/", .Status = 503}};
    Server().Drop(PlayerId());
    WaitUntil([&] { return FindText("MAINTENANCE BREAK"); });
    StepSeconds(1);

    // With no answer to the retry, the reconnecting text stays long enough to be checked. The test
    // does not lift this failure itself and relies on a later attempt getting through.
    Script().HttpFailures = {{.PathPart = "/api/", .Status = LocalServer::HttpFailure::NoAnswer}};
    Tap("Reconnect");
    EXPECT_TRUE(FindText("RECONNECTING..."));
    EXPECT_FALSE(Find("Reconnect") || Find("LoginError"));

    WaitUntilConnected();
    WaitForScene(SceneType::MainMenu);
    EXPECT_THAT(VisibleTexts(), testing::IsEmpty());
    // The picture must be back in its first place among its siblings, under the views that were
    // added after it.
    EXPECT_EQ(World().FindObject("LoadingTexture")->Transform().SiblingIndex(), 0);
    EXPECT_TRUE(Resolve<RenderTextureLoadingView>().Object().GetInChildren<Engine::Camera>().Target());
}

TEST_F(SharedViewTest, TheMagnifierWandersUntilTheLoadingEnds) {
    using enum MatchmakingSignal::State;
    using enum MatchmakingSignal::Type;
    // A failed entry must not start the search picture; only a successful one does.
    matchMaking->OnMatchmaking({Enter, Failure});
    EXPECT_FALSE(Find("Magnifier"));
    matchMaking->OnMatchmaking({Enter, Success});

    const auto& magnifier = Engine::RectTransform::Of(Get("Magnifier"));
    // Each second must move it by more than 5 units, so it does not stand still, yet it stays
    // within 120 of its anchor. Seven seconds give a drift time to show.
    for (int second = 0; second < 7; ++second) {
        const Engine::Vector2 before = magnifier.AnchoredPosition();
        StepSeconds(1);
        EXPECT_GT(Distance(before, magnifier.AnchoredPosition()), 5);
        EXPECT_LT(magnifier.AnchoredPosition().Length(), 120);
    }
    matchMaking->OnMatchmaking({Leave, Success});
    EXPECT_FALSE(Find("Magnifier"));

    // The second way in is a confirmed raid. No leaving signal is sent this time, so the end of
    // the loading alone has to take the magnifier away.
    Resolve<LoadingData>().BeginLoading(this);
    matchMaking->OnAttackRaidConfirmed({.IsRevenge = true});
    StepSeconds(1);
    EXPECT_TRUE(FindText("REVENGE IS LOADING"));
    Resolve<LoadingData>().EndLoading(this);
    EXPECT_FALSE(Find("Magnifier"));
}

TEST_F(SharedViewTest, EachAvatarIsAskedForOnceAndTheLatestPlayerWins) {
    auto& network = Resolve<Platform::DesktopSocialSdk>();
    const auto pictureOf = [](const Avatar& avatar) { return avatar.Object().GetInChildren<Engine::Image>().Sprite(); };
    const auto addAvatar = [&](const std::string& uid) -> Avatar& {
        Avatar& avatar = AddAvatar(*canvas, "Avatar", Place::Center({184, 184}));
        avatar.SetFacebookUid(uid);
        return avatar;
    };
    const Engine::Sprite nobody = pictureOf(addAvatar(""));

    const Avatar& failed = addAvatar("404");
    StepFrames(3);
    network.Picture = Engine::Assets::GetSprite("merrin/avatar");
    const Avatar& failedBefore = addAvatar("404");
    // These ask for the same id before any answer has come, so they share one request. One of them
    // changes its id and another is destroyed while waiting: the answer must pass over the first
    // and not touch the second.
    const Avatar& first = addAvatar("7");
    const Avatar& second = addAvatar("7");
    Avatar& reused = addAvatar("7");
    reused.SetFacebookUid("");
    addAvatar("7").Object().DestroyNow();
    StepFrames(3);

    // The avatar added inside this check has no frame to wait in, so its picture must come from
    // what is already loaded.
    EXPECT_THAT((std::array{pictureOf(first), pictureOf(second), pictureOf(addAvatar("7"))}),
                testing::Each(network.Picture));
    EXPECT_THAT((std::array{pictureOf(failed), pictureOf(failedBefore), pictureOf(reused)}), testing::Each(nobody));
    EXPECT_THAT(network.GraphRequests, testing::ElementsAre(testing::EndsWith("/404/picture?width=256&height=256"),
                                                            testing::HasSubstr("/7/")));

    // The id is escaped so that it stays a single part of the path. Its slash, question mark and
    // equals sign would otherwise change which address is asked.
    addAvatar("me/friends?x=");
    StepFrames(3);
    EXPECT_THAT(network.GraphRequests.back(), testing::HasSubstr("/me%2Ffriends%3Fx%3D/picture?"));
}

TEST_F(SharedViewTest, GainedItemsShowAndGoAgainEveryTime) {
    ItemViewsManager& items = AddItemViews(*canvas);
    // Raid comes first and last, so a view that did not return to its starting state would fail
    // the second time.
    for (const Item item : {Item::Raid, Item::Defense, Item::Start, Item::Attack, Item::Raid}) {
        const Engine::GameObject& icon = items.GetItemGainedView(item)->Object();
        items.PlayGainAnimation({item});
        StepSeconds(1);
        EXPECT_TRUE(icon.IsActive());
        EXPECT_NEAR(ScreenPointOf(icon).Y, 480, 1);
        StepSeconds(1.2);
        EXPECT_FALSE(icon.IsActive());
    }
}

TEST_F(SharedViewTest, TheResultBannerShowsOnlyWhenAskedTo) {
    GameOverResultView& banner = AddGameOverResult(*canvas);
    StepFrame();
    EXPECT_FALSE(banner.Object().IsActive());

    // Nothing hides the banner between results, so each one must replace the text before it and
    // end at the same width of 500.
    for (const auto& [result, text] :
         {std::pair{GameResult::Win, "YOU WIN"}, {GameResult::Loss, "YOU LOSE"}, {GameResult::Draw, "DRAW"}}) {
        banner.Show(result);
        StepSeconds(1.2);
        EXPECT_THAT(VisibleTexts(), testing::ElementsAre(text));
        EXPECT_FLOAT_EQ(Engine::RectTransform::Of(banner.Object()).Width(), 500);
    }
}

}  // namespace
}  // namespace Skerrow::Game::Scenes
