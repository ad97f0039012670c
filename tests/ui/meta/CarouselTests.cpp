/*
 * Drives the row of islands, the scenery behind it and the map of themes, and reads back sprites,
 * positions and screenshots. Turning to an index changes the page and loads the theme that belongs
 * to it, four islands to a theme, so index 4 is the first island of theme 2. Themes, islands and
 * photographs load over several frames, hence the waits between an action and its check. Several
 * tests widen the window to look at the strips beside the game area, and others change pages or
 * rebuild the row while loading is still under way.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "ui/meta/IslandsFixture.h"
#include "ui/meta/map/IslandPhotoBooth.h"
#include "ui/meta/map/MapElementView.h"
#include "ui/meta/themes/IslandThemeViewData.h"
#include "ui/meta/themes/MainScreenThemeApplier.h"

namespace Skerrow::Game::Views {
namespace {

using Engine::Assets::GetSprite;

struct CarouselTest : IslandsFixture {
    /// Sideways from the middle of the island, in pixels.
    void Swipe(float right, float up = 0) {
        Drag({270, 420}, {270 + right, 420 + up});
        // Gives the row time to come to rest; index and position are read right after this.
        StepSeconds(0.6);
    }

    const Engine::Sprite& SpriteOf(std::string_view path) {
        return Get(path).GetComponent<Engine::SpriteRenderer>().Sprite();
    }
    bool IsGrey(int themeNo) { return Photo(themeNo).ShownMaterial().Greyscale > 0; }

    // The card and its photo are dereferenced unchecked, so themeNo must have a card on the map;
    // the tests use 1 to 7.
    Engine::SpriteRenderer& Photo(int themeNo) {
        const Engine::GameObject& card = *Get("Map").FindObject(Base::Format("ThemeCard{0}", themeNo));
        return card.FindObject("Photo")->GetInChildren<Engine::SpriteRenderer>();
    }
};

TEST_F(CarouselTest, ASwipeTurnsOnePageAndDressesTheScreenForIt) {
    StartOnIsland(4);
    const auto& swipes = Record<IslandSwipeSignal>();
    Resolve<MyUserData>().SetName("<b>Robin");
    EXPECT_EQ(SpriteOf("Background"), GetSprite("theme/2/backdrop"));

    struct Case {
        float Right;
        float Up;
        int Index;
    };
    // From index 4, 40 pixels are too short and 60 across with 150 up is mostly vertical, so both
    // stay. 250 pixels go back one page to 3, not several. 50 is enough to reach 2, and -50
    // returns to 3. The cases build on one another, so their order matters.
    for (const auto& [right, up, index] : {Case{40, 0, 4}, {60, 150, 4}, {250, 0, 3}, {50, 0, 2}, {-50, 0, 3}}) {
        Swipe(right, up);
        EXPECT_EQ(Carousel().CurrentIndex(), index) << right;
        EXPECT_FLOAT_EQ(Carousel().IslandsParent().LocalPosition().X, Carousel().ScrollX(index));
    }
    // Three of the five drags turned a page, and a drag that falls back must not be reported as a
    // swipe.
    EXPECT_EQ(swipes.size(), 3u);
    EXPECT_EQ(SpriteOf("Background"), GetSprite("theme/1/backdrop"));
    // The tag in the name is upper-cased with the rest, so it is treated as part of the name.
    EXPECT_TRUE(FindText("<B>ROBIN'S WORLD\nISLAND 4"));

    const Engine::Vector2 onButton = ScreenPointOf(Get("PlayButton"));
    // The same distance turned a page above. Here the drag begins on a button, which keeps it from
    // the row.
    Drag(onButton, onButton + Engine::Vector2{250, 0});
    EXPECT_EQ(Carousel().CurrentIndex(), 3);

    Carousel().SetCurrentIndex(0);
    StepSeconds(0.6);
    // There is no page before the first, so the row springs back to 0.
    Swipe(250);
    EXPECT_EQ(Carousel().CurrentIndex(), 0);
}

TEST_F(CarouselTest, AWideWindowSeesTheThemeGoOnToItsEdgesWithoutASecondSun) {
    StartOnIsland(4);
    const Engine::Camera& camera = *Engine::Camera::FindMain();
    // Projects two opposite corners of the sprite and returns its left and right edge in pixels.
    const auto screenSpan = [&](std::string_view path) {
        const auto& renderer = Get(path).GetComponent<Engine::SpriteRenderer>();
        const Engine::Bounds bounds = renderer.WorldBounds();
        return std::pair{camera.WorldToScreen(bounds.Min()).X, camera.WorldToScreen(bounds.Max()).X};
    };
    const Engine::Sprite sides = GetSprite("theme/2/backdrop-sides");
    ASSERT_TRUE(sides);
    EXPECT_NE(sides, GetSprite("theme/2/backdrop"));

    for (const auto& [width, height] : {std::pair{1280, 720}, {2560, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Host().Screen().Width = width;
        Host().Screen().Height = height;
        // The scenery adapts to the new window size over the next frames, so it is not measured at
        // once.
        StepFrames(2);
        EXPECT_EQ(SpriteOf("Sides"), sides);
        for (const std::string_view path : {"Sides", "TopFrame", "BottomFrame"}) {
            const auto [left, right] = screenSpan(path);
            EXPECT_NEAR(left, 0, 1) << path;
            EXPECT_NEAR(right, static_cast<float>(width), 1) << path;
        }
        // The bank at the bottom, not the bare sky, fills the corner beside the game, and the map's clouds stay behind.
        const Engine::Bitmap picture = Screenshot();
        Get("Map/Sky").SetActive(false);
        const Engine::Bitmap withoutClouds = Screenshot();
        // Sky is switched off at this point, so it is looked up through its parent, which is still
        // active.
        Get("Map").FindObject("Sky")->SetActive(true);
        EXPECT_EQ(picture.Bytes, withoutClouds.Bytes);
        const Engine::Bitmap::Pixel corner = picture.At(4, height - 4);
        const Engine::Color sky = camera.ClearColor();
        // The clear colour runs from 0 to 1 and the pixel from 0 to 255, hence the factor. The
        // three channel differences are added up, and more than 60 counts as clearly not sky.
        EXPECT_GT(
            std::abs(corner.R - sky.R * 255) + std::abs(corner.G - sky.G * 255) + std::abs(corner.B - sky.B * 255), 60);
    }
}

// A theme whose sky holds a sun, a moon or a glow shows it once: beside the game lies a picture of its own.
TEST_F(CarouselTest, EveryThemeWithASunOrAGlowHasItsOwnPictureBesideTheGame) {
    StartOnIsland(27);
    Host().Screen().Width = 2560;
    Host().Screen().Height = 1080;
    for (const int theme : {1, 2, 3, 5, 7}) {
        SCOPED_TRACE(testing::Message() << "theme " << theme);
        // Goes to the first island of the theme: theme 5 gives index (5 - 1) * 4 = 16.
        Carousel().SetCurrentIndex((theme - 1) * 4);
        // The backdrop changes once the theme has loaded. Reading the sides before that could
        // still find those of the theme before.
        WaitUntil([&] { return SpriteOf("Background") == GetSprite(Base::Format("theme/{0}/backdrop", theme)); }, 3);
        const Engine::Sprite sides = GetSprite(Base::Format("theme/{0}/backdrop-sides", theme));
        ASSERT_TRUE(sides);
        EXPECT_EQ(SpriteOf("Sides"), sides);
    }
}

TEST_F(CarouselTest, ThePhonesShapeDrawsNothingOfTheSceneryBesideTheGameNotEvenWhileItFades) {
    StartOnIsland(4);
    Carousel().SetCurrentIndex(3);
    // Outgoing has a sprite while the old scenery fades out, so this stops in the middle of the
    // change.
    WaitUntil([&] { return bool(SpriteOf("Sides/Outgoing")); }, 1);
    const auto drawCalls = [&] {
        // The screenshot draws a frame, so the count read next belongs to the state just set.
        Screenshot();
        return Engine::Graphics::Current().DrawCalls();
    };
    const int withSides = drawCalls();
    Get("Sides").SetActive(false);
    // Switching the sides off saves no draw call, so on this shape they were already left out of
    // the drawing.
    EXPECT_EQ(drawCalls(), withSides);
}

TEST_F(CarouselTest, OnAWideWindowASwipedIslandFadesOutBesideTheGameRatherThanStoppingAtItsEdge) {
    StartOnIsland(5);
    const auto anyFades = [&] {
        const auto renderers = Get("Carousel/Islands").FindAllInChildren<Engine::Renderer>();
        return std::ranges::any_of(renderers,
                                   [](const Engine::Renderer* renderer) { return renderer->FadeBeyond() > 0; });
    };
    // The island before the shown one comes in from the left, and the shown one goes off to the right.
    const auto pressAndPull = [&] {
        const Engine::Rect area = Host().Screen().GameArea();
        const float y = area.Y + area.Height * 0.45f;
        Press({area.X + area.Width * 0.3f, y});
        MoveTo({area.X + area.Width * 0.75f, y});
        StepFrames(2);
    };
    // The pointer is still down after this, so the row is held away from its resting place until
    // Release.
    pressAndPull();
    EXPECT_FALSE(anyFades()) << "on a phone";
    Release();
    StepSeconds(1);

    Host().Screen().Width = 1280;
    Host().Screen().Height = 720;
    StepFrames(2);
    const Engine::Rect area = Host().Screen().GameArea();
    const int left = static_cast<int>(area.X);
    const int right = static_cast<int>(area.Max().X);
    // The strip in which islands may still fade, a fifth of the game area's width on either side.
    const int band = static_cast<int>(area.Width * 0.2f);
    // What the islands change beside the game, in the columns from `from` to `to`.
    const auto changedBeside = [&](int from, int to) {
        // Takes one picture with the islands and one without; where they differ beside the game,
        // an island is seen. Each second row is sampled, and a summed difference of up to 6 is
        // ignored as too faint.
        const Engine::Bitmap shown = Screenshot();
        Get("Carousel/Islands").SetActive(false);
        const Engine::Bitmap bare = Screenshot();
        Get("Carousel").FindObject("Islands")->SetActive(true);
        int changed = 0;
        for (int y = 0; y < shown.Height; y += 2) {
            for (int x = from; x < to; ++x) {
                const Engine::Bitmap::Pixel a = shown.At(x, y);
                const Engine::Bitmap::Pixel b = bare.At(x, y);
                changed += std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B) > 6;
            }
        }
        return changed;
    };
    // At rest the neighbours lie beyond the area, unseen as ever.
    EXPECT_EQ(changedBeside(0, left) + changedBeside(right, 1280), 0);

    pressAndPull();
    EXPECT_TRUE(anyFades());
    // The half of the strip next to the game must show the islands on both sides. Past its outer
    // edge, with one pixel to spare, nothing of them may remain.
    EXPECT_GT(changedBeside(left - band / 2, left), 300);
    EXPECT_GT(changedBeside(right, right + band / 2), 300);
    EXPECT_EQ(changedBeside(0, left - band - 1) + changedBeside(right + band + 1, 1280), 0);
    // What is hidden while the row is away does not come back fading once it rests.
    Engine::GameObject& hidden = Get("Carousel/Islands").GetInChildren<Engine::Renderer>().Object();
    // A renderer that is off while the row settles could keep the fade it had. Switching it back
    // on afterwards shows whether it was reset as well.
    hidden.SetActive(false);
    Release();
    StepSeconds(1);
    hidden.SetActive(true);
    EXPECT_FALSE(anyFades());
}

TEST_F(CarouselTest, TheMapsCloudsDriftBesideTheGameOnAWideWindow) {
    StartOnIsland(4);
    Tap("MapButton");
    StepSeconds(1);
    const auto cloudsBeside = [&] {
        // Whitish pixels in the left bar, below the bank of clouds at the top.
        const Engine::Bitmap picture = Screenshot();
        // Every fourth pixel in both directions is sampled. At 1080 high that is 220 rows of 200
        // columns, 44,000 samples, of which more than 500 must be whitish.
        int white = 0;
        for (int y = 200; y < picture.Height; y += 4) {
            for (int x = 0; x < 800; x += 4) {
                const Engine::Bitmap::Pixel pixel = picture.At(x, y);
                white += pixel.R > 230 && pixel.G > 230 && pixel.B > 230;
            }
        }
        return white;
    };
    // In the phone's shape the extra clouds are not there; they come with the wide window.
    EXPECT_FALSE(Find("Map/Sky/Beside"));
    Host().Screen().Width = 2560;
    Host().Screen().Height = 1080;
    StepFrames(2);
    EXPECT_GT(cloudsBeside(), 500);
}

TEST_F(CarouselTest, OnlyTheIslandsNearTheShownOneHoldPictures) {
    StartOnIsland(27);
    // An island counts as holding pictures as soon as one renderer below it has a sprite, so a
    // false answer means that all of them were let go.
    const auto hasPictures = [&](int index) {
        const IslandView& view = *Resolve<IslandViewsManager>().GetIslandView(Resolve<MyUserData>().Islands[index]);
        return std::ranges::any_of(view.Object().FindAllInChildren<Engine::SpriteRenderer>(),
                                   [](const auto* picture) { return bool(picture->Sprite()); });
    };

    Carousel().SetCurrentIndex(10);
    StepFrames(3);
    // Index 10 is shown, so 9, 10 and 11 keep their sprites and the other islands have none.
    for (int index = 0; index < 27; ++index) EXPECT_EQ(hasPictures(index), index >= 9 && index <= 11) << index;
    // Decor and body are cut from one sheet.
    EXPECT_EQ(SpriteOf("Island110/Decors/4/Decor").Sheet, GetSprite("DecorAtlas110/body").Sheet);
}

TEST_F(CarouselTest, AThemeThatIsLeftWhileItLoadsLeavesNothingBehind) {
    StartOnIsland(20);
    Carousel().SetCurrentIndex(16);
    StepSeconds(0.5);
    const Engine::Vector3 saucer = Get("AnimatedSky/3").Transform().Position();
    StepSeconds(1);
    // One second moves this sky picture by 9.5 / 16, about 0.594, so the animation was running
    // before the theme is left.
    EXPECT_NEAR(Get("AnimatedSky/3").Transform().Position().Z - saucer.Z, 9.5 / 16, 0.02);

    // No frame passes between these steps, so themes 4, 3 and 6 are left while they load. Index 21
    // lies one past the last island, where no theme is shown. A load that finishes late must not
    // dress the screen after all.
    for (const int index : {12, 8, 20, 21}) Carousel().SetCurrentIndex(index);
    StepSeconds(0.5);
    EXPECT_FALSE(SpriteOf("Background"));
    EXPECT_FALSE(SpriteOf("AnimatedSky/1"));
    for (const char* effect : {"Sun", "Dust", "Snowfall", "NorthernLights", "Leafs", "IslandBanner"})
        EXPECT_FALSE(Find(effect)) << effect;

    // Coming back must load theme 6 afresh, although its earlier load was abandoned.
    Carousel().SetCurrentIndex(20);
    StepSeconds(0.5);
    EXPECT_TRUE(Find("Sun") && Find("Dust"));
    EXPECT_EQ(SpriteOf("AnimatedSky/1"), GetSprite("theme/6/animation-0"));
}

TEST_F(CarouselTest, AThemeWithMorePicturesThanTheSkyHasImagesGetsMore) {
    StartOnIsland(0);
    IslandThemeViewData crowded;
    // Seven coins and one star make eight pictures. The sky's images are numbered from 1, so the
    // star has to appear as AnimatedSky/8.
    crowded.AnimatedSpriteKeys.assign(7, "icon/coin");
    crowded.AnimatedSpriteKeys.emplace_back("icon/star");
    // Registered before ApplyTheme, because the 8 in the key is the theme number of the island
    // passed below.
    Engine::Assets::Register("IslandThemeViewData8", crowded);

    Resolve<MainScreenThemeApplier>().ApplyTheme(Island(100, 8, 1, 3), Resolve<MyUserData>());
    WaitUntil([&] { return Find("AnimatedSky/8") != nullptr; }, 2);
    EXPECT_EQ(SpriteOf("AnimatedSky/7"), GetSprite("icon/coin"));
    EXPECT_EQ(SpriteOf("AnimatedSky/8"), GetSprite("icon/star"));
}

TEST_F(CarouselTest, TheSecondCometIsSeenOnlyInFlightOnEveryPass) {
    StartOnIsland(16);
    const auto& comet = Get("AnimatedSky/5").GetComponent<Engine::SpriteRenderer>();
    // The second pass shows that the comet is hidden again and comes back, not just that it starts
    // out right.
    for (int pass = 0; pass < 2; ++pass) {
        WaitUntil([&] { return comet.Transform().Position().Z > 0; }, 8);
        EXPECT_EQ(comet.Color().A, 1);
        WaitUntil([&] { return comet.Transform().Position().Z < 0; }, 8);
        EXPECT_EQ(comet.Color().A, 0);
    }
}

TEST_F(CarouselTest, TheMapShowsSevenPhotographsAndGreysThoseOutOfReach) {
    LaunchOnIsland(7, {1, 1, 1, 1, 1});
    // This picture is taken before the menu scene has been waited for, while the game is still
    // starting.
    Screenshot();
    WaitForScene(SceneType::MainMenu);
    Tap("MapButton");
    StepSeconds(1);
    EXPECT_EQ(State(), MainScreenState::Map);
    EXPECT_NEAR(ScreenPointOf(*FindText("ISLANDS 5-8")).Y, 285, 5);

    for (int themeNo = 1; themeNo <= 7; ++themeNo) {
        EXPECT_TRUE(Photo(themeNo).Sprite());
        // Index 7 is the last island of theme 2, so themes 1 and 2 are within reach and 3 to 7 are
        // grey.
        EXPECT_EQ(IsGrey(themeNo), themeNo > 2) << themeNo;
    }
    const auto lawn = Screenshot().At(270, 480);
    EXPECT_GT(lawn.R, lawn.B) << "The card shows sky where its sandy island should be";

    Swipe(0, -150);
    EXPECT_TRUE(FindText("THEME 3") && FindText("36"));
    // 36 is the number on the card, so having just that many stars is enough. The stars are set
    // before the signal fires, because the card is redrawn in answer to it.
    Resolve<MyUserData>().Stars = 36;
    Fire(StarGainSignal{.SourceIsland = CurrentIsland()});
    EXPECT_FALSE(IsGrey(3) || FindText("36"));

    Tap("MapControls/Close");
    EXPECT_EQ(State(), MainScreenState::Default);
    EXPECT_EQ(Carousel().CurrentIndex(), 7);
}

TEST_F(CarouselTest, AnIslandThatCannotBeLoadedHoldsUpNeitherTheScreenNorThePhotographs) {
    StartOnIsland(1);
    // The id is changed in the model first, so the respawn below tries to load an island that does
    // not exist.
    Resolve<MyUserData>().Islands.front()->Id = 999;
    Carousel().SpawnIslands();

    std::vector<int> photographed;
    for (const IslandPtr& island : Resolve<MyUserData>().Islands) {
        Resolve<IslandPhotoBooth>().GetSnapshot(island, {},
                                                [&, id = island->Id](const auto&) { photographed.push_back(id); });
    }
    WaitUntilUncovered();
    WaitUntil([&] { return photographed.size() == 2; });
    // The unknown island is answered too, and in its turn. Otherwise whoever waits for a
    // photograph would wait for good.
    EXPECT_THAT(photographed, testing::ElementsAre(999, 101));
    // The row and the photographs both ask for this island, so the number of errors is left open
    // and only their subject is checked.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Island999")));
}

TEST_F(CarouselTest, ARebuildWhileIslandsLoadCountsOnlyItsOwn) {
    StartOnIsland(2);
    const auto& spawned = Record<IslandViewsRespawnSignal>();
    Carousel().SpawnIslands();
    // Sets off a second rebuild before the first has finished loading. Islands arriving for the
    // first must not be added to the count or to the row of the second, so both stay at 3.
    Fire(ConnectionStateChangeSignal{.State = ConnectionState::Connected});
    WaitUntilUncovered();
    EXPECT_EQ(spawned.size(), 2u);
    EXPECT_EQ(Carousel().LoadedIslandCount(), 3);
    EXPECT_EQ(Get("Carousel").FindAllInChildren<IslandView>().size(), 3u);

    Carousel().SpawnIslands();
    Reconnect();
    // A sign left over from the abandoned rebuild would raise this number.
    EXPECT_EQ(Get("Carousel").FindAllInChildren<BuildSignView>().size(), 5u);
    ExpectThatPlayWorks();
}

}  // namespace

}  // namespace Skerrow::Game::Views
