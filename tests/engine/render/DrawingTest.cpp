/*
 * Draws small scenes and checks single pixels, whole blocks of pixels or the number of draw calls.
 * Most tests add renderers to the stage, and each look at a pixel shows the scene as it stands, so
 * a test can change one property and look again. Sketch gives direct access to the draw list where
 * no ready renderer fits. The draw call tests guard batching: things may share a call or swap
 * places only where the picture stays the same.
 */
#include <functional>

#include <gmock/gmock.h>

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Stage.h"

namespace Testing {
namespace {

using namespace Engine;

// Runs its function whenever it is drawn. Whatever the function captures by reference is read at
// that time, so later changes show in the next picture.
class Sketch : public Renderer {
public:
    explicit Sketch(std::function<void(DrawList&)> draw) : _draw(std::move(draw)) {}

private:
    void Draw(DrawList& list) override { _draw(list); }

    std::function<void(DrawList&)> _draw;
};

class Drawing : public testing::Test, public Stage {
protected:
    int DrawCalls() {
        // The screenshot draws a frame, and the count read next belongs to it.
        Play.Screenshot();
        return Graphics::Current().DrawCalls();
    }

    // Rows count from the top, so the upper half is red.
    Sprite RedOverBlue = PaintSprite(100, 100, [](int, int y) { return y < 50 ? Red : Blue; });
};

TEST_F(Drawing, GoesBySortingOrderThenDistanceThenAge) {
    auto& red = AddSquare(Red, {});
    auto& green = AddSquare(Green, {});
    // Order and distance are equal, so the square added later lies on top. A smaller z is nearer
    // to the camera and beats age; a higher sorting order beats both.
    EXPECT_THAT(PixelAt(0, 0), Shows(Green));
    red.Transform().SetPosition({0, 0, -0.1f});
    EXPECT_THAT(PixelAt(0, 0), Shows(Red));
    green.SetSortingOrder(1);
    EXPECT_THAT(PixelAt(0, 0), Shows(Green));

    green.Object().SetLayer(LayerNamed("Hidden"));
    Eye.SetLayers(Layer::Default).SetClearColor(Blue);
    EXPECT_THAT(PixelAt(0, 0), Shows(Red));
    red.SetEnabled(false);
    EXPECT_THAT(PixelAt(0, 0), Shows(Blue));
}

TEST_F(Drawing, OpaqueThingsHideByDepthButOnlyForTheirOwnCamera) {
    auto& blade = AddSquare(Red, {}).SetBlend(Blend::Opaque);
    // The turn brings the right half nearer to the camera and takes the left half behind the green
    // square. Red wins on the right by depth, although green has the higher sorting order of 5.
    blade.Transform().SetEulerAngles({0, 30, 0});
    AddSquare(Green, {}, 5);
    EXPECT_THAT(PixelAt(1, 0), Shows(Red));
    EXPECT_THAT(PixelAt(-1, 0), Shows(Green));

    const Layer cover = LayerNamed("Cover");
    Eye.SetLayers(Layer::Default);
    // DepthOnly keeps the colours of the first camera and forgets its depth. Blue therefore covers
    // the blade from farther away at z = 2, and red remains where blue does not reach.
    AddCamera().SetOrder(1).SetLayers(cover).SetClearMode(ClearMode::DepthOnly);
    AddSquare(Blue, {0, 3, 2}).SetBlend(Blend::Opaque).Object().SetLayer(cover);
    EXPECT_THAT(PixelAt(1, 1.5f), Shows(Blue));
    EXPECT_THAT(PixelAt(1, 0), Shows(Red));
}

TEST_F(Drawing, TheTranslucentPartOfAnOpaqueThingBlendsWithWhatIsBehind) {
    AddSquare(Blue, {0, 0, 0.1f});
    const Sprite fading = PaintSprite(40, 40, [](int x, int) { return Red.WithAlpha(x < 20 ? 1 : 0.5f); });
    AddSquare(Color::White, {}).SetSprite(fading).SetBlend(Blend::Opaque);
    EXPECT_THAT(PixelAt(-1, 0), Shows(Red));
    // Half red over the blue behind it. Were this part to hide by depth like the solid half, the
    // blue would be missing.
    EXPECT_THAT(PixelAt(1, 0), Shows(Color{0.5f, 0, 0.5f}));
}

TEST_F(Drawing, ALabelOnATiltedOpaqueCardHasNoHolesEvenWhenItIsSortedFirst) {
    auto& card = AddSquare(Red, {}).SetBlend(Blend::Opaque).SetSize({6, 6});
    // The label lies only 0.01 in front of the card and is sorted before it, so depth alone must
    // keep it visible at each tilt.
    auto& label = AddSquare(Green, {0, 0, -0.01f}, -1).SetSize({6, 6});
    label.Transform().SetParent(card.Transform());
    for (float angle = 5; angle < 40; angle += 3) {
        card.Transform().SetEulerAngles({angle, 40 - angle, angle * 2});
        const Bitmap picture = Play.Screenshot();
        // Checks a block of 30 x 30 pixels, since holes from imprecise depth could appear at
        // single pixels that one sample would miss.
        for (int i = 0; i < 30 * 30; ++i) ASSERT_THAT(picture.At(35 + i % 30, 35 + i / 30), Shows(Green)) << angle;
    }
}

TEST_F(Drawing, BlendsAddsAndGreys) {
    AddSquare(Red, {});
    auto& top = AddSquare(Green.WithAlpha(0.5f), {});
    EXPECT_THAT(PixelAt(0, 0), Shows(Color{0.5f, 0.5f, 0}));
    top.SetBlend(Blend::Additive);
    // Adding keeps the red at 1 and puts half the green on top, where alpha blending had halved
    // the red.
    EXPECT_THAT(PixelAt(0, 0), Shows(Color{1, 0.5f, 0}));
    top.SetBlend(Blend::Alpha).SetColor(Green);
    top.SetOverride(MaterialOverride().Set(FindMaterialProperty("_GrayscaleFactor"), 1.0f));
    // Green turns into its share of perceived brightness, 0.587, in all three channels.
    EXPECT_THAT(PixelAt(0, 0), Shows(Color{0.587f, 0.587f, 0.587f}));
}

TEST_F(Drawing, ATwoFacedMeshShowsTheFaceTowardsTheCameraEvenWhenMirrored) {
    // The second face, index 1, looks towards the camera at first and gets its picture by
    // override. Both are one-sided, and a negative scale reverses the winding of their triangles,
    // so a renderer that ignored it would show the wrong face.
    const std::vector<Material> faces{{.Tint = Green, .OneSided = true}, {.OneSided = true}};
    auto& card = Add<MeshRenderer>({}, Mesh::TwoFaced({4, 4}, 0.01f), faces);
    card.SetOverride(MaterialOverride().Set(FindMaterialProperty("_BaseMap"), RedOverBlue), 1);
    EXPECT_THAT(PixelAt(0, 1), Shows(Red));
    card.Transform().SetLocalScale({1, -1, 1});
    // Still the picture's face, now upside down.
    EXPECT_THAT(PixelAt(0, 1), Shows(Blue));
    card.Transform().SetEulerAngles({0, 180, 0});
    EXPECT_THAT(PixelAt(0, 1), Shows(Green));

    // Changes the mesh in place: the half width grows from 2 to 4, and both the picture and the
    // bounds must follow.
    for (Vertex& vertex : card.Mesh().Vertices) vertex.Position.X *= 2;
    EXPECT_THAT(PixelAt(3, 0), Shows(Green));
    EXPECT_NEAR(card.WorldBounds().Extents.X, 4, 0.01);
}

TEST_F(Drawing, SpritesArePivotedSlicedAndTiled) {
    Sprite picture = RedOverBlue;
    picture.Pivot = {0.5f, 0};
    picture.Border = {.Top = 60};
    auto& sprite = Add<SpriteRenderer>({}, picture);
    // 100 pixels make one unit, and the pivot at the bottom edge puts the centre half a unit above
    // the object.
    EXPECT_EQ(sprite.WorldBounds().Center, (Vector3{0, 0.5f, 0}));

    sprite.SetSize({2, 3.5f});
    EXPECT_THAT(PixelAt(0, -0.2f), Shows(Color::Black));
    // Stretched to 3.5 units, the colours meet at 1.75.
    EXPECT_THAT(PixelAt(0, 2.3f), Shows(Red));
    sprite.SetFit(SpriteFit::Sliced);
    // The top border of 60 pixels keeps its 0.6 units, from 2.9 to 3.5. Below it the lower 40
    // rows, all blue, are stretched, so 2.3 is blue now.
    EXPECT_THAT(PixelAt(0, 2.3f), Shows(Blue));
    EXPECT_THAT(PixelAt(0, 3.3f), Shows(Red));
    sprite.SetFit(SpriteFit::Tiled);
    // Tiles are one unit high from the bottom up. The fourth is cut at 3.5, so only its blue lower
    // half shows.
    EXPECT_THAT(PixelAt(0, 0.75f), Shows(Red));
    EXPECT_THAT(PixelAt(0, 3.25f), Shows(Blue));
    EXPECT_THAT(PixelAt(0, 3.75f), Shows(Color::Black));
}

TEST_F(Drawing, AMirroredSpriteGoesOnSidewaysAtItsHeightWithEveryOtherCopyFlipped) {
    const Sprite redThenBlue = PaintSprite(100, 100, [](int x, int) { return x < 50 ? Red : Blue; });
    // A height of 2 makes the square picture 2 wide. Flipping every other copy lets equal colours
    // meet at each seam: blue at 1, red at -1.
    Add<SpriteRenderer>({}, redThenBlue).SetFit(SpriteFit::Mirrored).SetSize({5, 2});
    // Copies two wide: the middle one upright, from -1 to 1, and those beside it flipped, cut off at 2.5 each way.
    for (const auto& [x, colour] : {std::pair{-0.5f, Red},
                                    {0.5f, Blue},
                                    {1.2f, Blue},
                                    {1.8f, Blue},
                                    {2.2f, Red},
                                    {-1.2f, Red},
                                    {-1.8f, Red},
                                    {-2.2f, Blue},
                                    {2.7f, Color::Black},
                                    {-2.7f, Color::Black}}) {
        EXPECT_THAT(PixelAt(x, 0), Shows(colour)) << x;
    }
    EXPECT_THAT(PixelAt(0.5f, 1.2f), Shows(Color::Black));
}

TEST_F(Drawing, MirroredCopiesBesideARectangleAreAsWideAsItAndLeaveItsMiddleAlone) {
    const Sprite redThenBlue = PaintSprite(100, 100, [](int x, int) { return x < 50 ? Red : Blue; });
    // The rectangle spans -0.5 to 0.5 and the copies reach 2 units beyond it on either side, to
    // 2.5. On the right, the flipped copy is blue to 1 and red to 1.5; the upright one is red to 2
    // and blue to 2.5.
    Add<Sketch>({}, [&](DrawList& list) { list.AddMirroredBeside({.Picture = redThenBlue}, {-0.5f, -1, 1, 2}, 2); });
    // Copies one wide, though the picture at that height would be two: flipped next to the middle, upright beyond.
    for (const auto& [x, colour] : {std::pair{0.0f, Color::Black},
                                    {0.75f, Blue},
                                    {1.25f, Red},
                                    {1.75f, Red},
                                    {2.25f, Blue},
                                    {2.75f, Color::Black},
                                    {-0.75f, Red},
                                    {-1.25f, Blue},
                                    {-1.75f, Blue},
                                    {-2.25f, Red},
                                    {-2.75f, Color::Black}}) {
        EXPECT_THAT(PixelAt(x, 0), Shows(colour)) << x;
    }
}

TEST_F(Drawing, ClipsNestAndDoNotOutlastAFailingRenderer) {
    Add<Sketch>({1, 0, 0}, [](DrawList& list) {
        // Clips are in local units, so at x = 1 this one covers 0 to 4 both ways. The second, from
        // 2 to 11 across and -9 to 2 up, is cut by it to 2 to 4 and 0 to 2, where green shows.
        list.PushClip({-1, 0, 4, 4});
        list.AddRect({.Tint = Red}, {-9, -9, 18, 18});
        list.PushClip({1, -9, 9, 11});
        list.AddRect({.Tint = Green}, {-9, -9, 18, 18});
        // Thrown with both clips still pushed. What was drawn so far stays, and the blue square
        // outside the clips must appear all the same.
        throw std::runtime_error("Out of ink");
    });
    AddSquare(Blue, {-3, -3, 0});
    EXPECT_THAT(PixelAt(0.5f, 3), Shows(Red));
    EXPECT_THAT(PixelAt(3, 1), Shows(Green));
    EXPECT_THAT(PixelAt(3, 3), Shows(Red));
    EXPECT_THAT(PixelAt(3, -1), Shows(Color::Black));
    EXPECT_THAT(PixelAt(-0.5f, 3), Shows(Color::Black));
    EXPECT_THAT(PixelAt(-3, -3), Shows(Blue));
    EXPECT_THAT(Play.TakeErrors(), testing::Each(testing::HasSubstr("Out of ink")));
}

TEST_F(Drawing, ACameraDrawsIntoATextureThatTheSameFrameShowsUpright) {
    const Layer booth = LayerNamed("Booth");
    const auto texture = std::make_shared<RenderTexture>(64, 64);
    Eye.SetLayers(Layer::Default);
    // Order 1 would put this camera after the main one, yet the sprite shows the texture of this
    // very frame, so cameras with a target must be drawn earlier.
    Camera& photographer = AddCamera().SetOrder(1).SetLayers(booth).SetClearColor(Green).SetTarget(texture);
    auto& model = AddSquare(Red, {0, 3, 0});
    model.Object().SetLayer(booth);
    auto& shown = Add<SpriteRenderer>({}, Sprite::Of(texture)).SetSize({4, 4});
    // The square at 3 of the 5 units above the middle appears at 3 * 4 / 10 = 1.2 on the sprite.
    EXPECT_THAT(PixelAt(0, 1.2f), Shows(Red));
    EXPECT_THAT(PixelAt(0, -1.2f), Shows(Green));

    // The copy keeps its red picture while the texture itself is drawn anew in blue below.
    shown.SetSprite(Sprite::Of(texture->Copy()));
    photographer.SetEnabled(false);
    model.SetColor(Blue);
    int passes = 0;
    const auto counting = Graphics::Current().OnBeforePostProcessing.Subscribe([&](CameraPass& pass) {
        pass.ClearDepth();
        // Adds 1 only for this camera. The count stays at 1 after the later frame, because a
        // disabled camera draws only when Render is called for it.
        passes += &pass.Camera() == &photographer;
    });
    Graphics::Current().Render(photographer);
    // Rows count from the top: (5 - 3) / 10 * 64 gives row 12.
    EXPECT_THAT(texture->ReadPixels().At(32, 12), Shows(Blue));
    EXPECT_THAT(PixelAt(0, 1.2f), Shows(Red));
    EXPECT_EQ(passes, 1);
}

TEST_F(Drawing, ACameraCanKeepToAPartOfItsTextureWithOnlyBackdropsBeyond) {
    const Layer booth = LayerNamed("Booth");
    const auto texture = std::make_shared<RenderTexture>(128, 64);
    Eye.SetLayers(Layer::Default);
    Camera& photographer = AddCamera().SetLayers(booth).SetClearColor(Green);
    // The window is 128 x 64, and the camera keeps to columns 32 to 95 of it.
    photographer.SetTarget(texture, {128, 64}, {32, 0, 64, 64});
    // Ten units high across 64 pixels, so the bands lie about 13 pixels from the top and from the bottom.
    auto& band = AddSquare(Red, {0, 3, 0}).SetSize({30, 2});
    auto& backdrop = AddSquare(Blue, {0, -3, 0}).SetSize({30, 2});
    backdrop.SetBackdrop(true);
    band.Object().SetLayer(booth);
    backdrop.Object().SetLayer(booth);
    EXPECT_EQ(photographer.PixelSize(), (Vector2{64, 64}));
    // Ten units cover 64 pixels, so the window's 128 pixels show 20. Both bands are 30 wide and
    // would fill it, but only the backdrop may pass the camera's part.
    EXPECT_NEAR(photographer.WindowViewSizeAt(5).X, 20, 0.01);

    Play.Screenshot();  // Draws a frame.
    const Bitmap picture = texture->ReadPixels();
    for (const auto& [x, y, colour] : {std::tuple{64, 13, Red},
                                       {40, 13, Red},
                                       {20, 13, Green},
                                       {110, 13, Green},
                                       {64, 51, Blue},
                                       {4, 51, Blue},
                                       {124, 51, Blue},
                                       {4, 32, Green}}) {
        EXPECT_THAT(picture.At(x, y), Shows(colour)) << x << ", " << y;
    }
}

TEST_F(Drawing, FiveHundredSpritesOfOneAtlasTakeOneDrawCall) {
    for (int i = 0; i < 500; ++i) {
        Sprite part = RedOverBlue;
        // Picture part, sorting order, blend and colour all vary here, and none of them may split
        // the batch as long as the texture is the same.
        part.Uv = {0, i % 2 * 0.5f, 1, 0.5f};
        auto& sprite = Add<SpriteRenderer>({i % 25 * 0.3f - 4, i / 25 * 0.3f - 3, 0}, part, i % 7);
        sprite.SetBlend(i % 3 ? Blend::Alpha : Blend::Additive).SetColor(Color::White.WithAlpha(0.1f + i / 600.0f));
    }
    EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(Drawing, AlternatingTexturesShareBatchesOnlyWhereThatCannotShow) {
    const Sprite red = PlainSprite(Red);
    const Sprite green = PlainSprite(Green);
    // Squares of 0.8 stand one unit apart and never overlap, so all reds can be drawn before all
    // greens in two calls.
    for (int i = 0; i < 8; ++i) Add<SpriteRenderer>({i - 4.0f, 0, 0}, i % 2 ? green : red).SetSize({0.8f, 0.8f});
    EXPECT_EQ(DrawCalls(), 2);

    // This one lies on the green square at -3 and has to come after it, which costs a third call.
    Add<SpriteRenderer>({-3, 0, 0}, red).SetSize({0.8f, 0.8f});
    EXPECT_EQ(DrawCalls(), 3);
    EXPECT_THAT(PixelAt(-3, 0), Shows(Red));
}

TEST_F(Drawing, GlyphsShareABatchWithPicturesAndFollowUpdatesOfTheirTexture) {
    DistanceTexture field(8, 8, 0.1f);
    Add<Sketch>({}, [&](DrawList& list) {
        list.AddRect({RedOverBlue}, {-2, -2, 4, 4});
        const Vertex quad[] = {{{-1, -1}, {0, 1}}, {{-1, 1}, {0, 0}}, {{1, 1}, {1, 0}}, {{1, -1}, {1, 1}}};
        list.AddGlyphs(field, quad, Green);
    });
    // The field is still empty, so the glyph shows nothing of itself.
    EXPECT_THAT(PixelAt(0.5f, 0.5f), Shows(Red));
    // Fills the upper right quarter of the field. The texture's rows run downwards while the
    // quad's v is 0 at the top, so green appears at (0.5, 0.5) and the blue below stays uncovered.
    field.Update(4, 0, 4, 4, std::vector<std::uint8_t>(16, 255));
    EXPECT_THAT(PixelAt(0.5f, 0.5f), Shows(Green));
    EXPECT_THAT(PixelAt(0.5f, -0.5f), Shows(Blue));
    EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(Drawing, ShrunkPicturesAverageWithoutTheColourOfTheirTransparentPixels) {
    const Sprite checks = PaintSprite(256, 256, [](int x, int y) { return (x + y) % 2 ? Red : Green.WithAlpha(0); });
    Add<SpriteRenderer>({}, checks).SetSize({4.7f, 4.7f});
    // Half the pixels are solid red and half fully transparent, which over black averages to half
    // red. Averaging colours without weighting them by alpha would let the hidden green through.
    for (const float x : {-1.0f, 0.1f, 0.7f}) EXPECT_THAT(PixelAt(x, 0.3f), Shows(Color{0.5f, 0, 0}));
}

TEST_F(Drawing, APictureAtHalfItsSizeStaysSharp) {
    const Sprite stripes = PaintSprite(80, 80, [](int x, int) { return x / 4 % 2 ? Red : Blue; });
    Add<SpriteRenderer>({}, stripes).SetSize({4, 4});
    // Stripes of 4 pixels are 0.2 units wide at this size. The two samples lie 0.05 on either side
    // of the edge at 0.2 and must not blend into each other.
    EXPECT_THAT(PixelAt(0.15f, 0), Shows(Blue));
    EXPECT_THAT(PixelAt(0.25f, 0), Shows(Red));
}

}  // namespace
}  // namespace Testing
