/*
 * Checks how assets are looked up, loaded, drawn and released, using a tiny folder of baked files
 * written for each test. Loads are asked for first and finish when frames are stepped, so the
 * tests look at the state on both sides of a step. Drawn results are read back as single pixels,
 * and the store's byte count shows when pixels are held. The later tests destroy owners, scenes
 * and the application while loads are still under way.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/assets/Assets.h"
#include "engine/render/Stage.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::Contains;
using testing::HasSubstr;

// "decors" begins like the "decor/" sprites but has no slash, so it must stay out of the atlas
// "decor". "huge" and "vast" claim 4096 by 4096 pixels for the same small picture, which is how
// the tests get past the memory budget.
constexpr std::string_view ManifestText = R"({
    "atlases": {"good": {"file": "good.png", "width": 32, "height": 16},
                "torn": {"file": "torn.png", "width": 8, "height": 8},
                "huge": {"file": "good.png", "width": 4096, "height": 4096},
                "vast": {"file": "good.png", "width": 4096, "height": 4096}},
    "sprites": {
        "decor/0.1": {"atlas": "good", "rect": [0, 0, 16, 16], "size": [400, 400], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]},
        "decor/0.2": {"atlas": "good", "rect": [16, 0, 16, 16], "size": [400, 200], "pivot": [0.5, 0], "border": [1, 2, 3, 4]},
        "decors": {"atlas": "torn", "rect": [0, 0, 8, 8], "size": [400, 400], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]},
        "huge": {"atlas": "huge", "rect": [0, 0, 8, 8], "size": [400, 400], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]},
        "vast": {"atlas": "vast", "rect": [0, 0, 8, 8], "size": [400, 400], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]}},
    "fonts": {}, "sounds": {}})";

struct BakedFolder {
    BakedFolder() {
        Base::ReplaceFile(Folder.Path() / "manifest.json", ManifestText);
        // The halves match the two "decor/" rectangles: x from 0 to 15 is red for 0.1, and x from
        // 16 to 31 is green for 0.2.
        PaintBitmap(32, 16, [](int x, int) { return x < 16 ? Red : Green; }).SavePng(Folder.Path() / "good.png");
        // A PNG's signature and header chunk take 33 bytes, so the first 50 keep the picture's
        // size readable while the rest is missing. The good file must be written before this.
        Base::ReplaceFile(Folder.Path() / "torn.png", Base::ReadFile(Folder.Path() / "good.png")->substr(0, 50));
    }

    TempFolder Folder;
};

// Bases are built in this order, so the files exist before Stage is given their folder, and the
// folder is deleted only after Stage has gone.
class AssetsTest : public testing::Test, public BakedFolder, public Stage {
protected:
    AssetsTest() : Stage(Folder.Path()) {}

    AssetStore& Store = AssetStore::Current();
};

TEST_F(AssetsTest, ASpriteIsThereAtOnceAndDecodedOnlyWhenDrawn) {
    const auto& shown = Add<SpriteRenderer>({}, "decor/0.2");
    const auto loading = Assets::LoadAtlas("decor");
    EXPECT_EQ(shown.Sprite().Border, (Sprite::Rim{1, 2, 3, 4}));
    EXPECT_FALSE(loading.IsDone());
    Play.StepFrame();
    EXPECT_EQ(loading.Result().Sprites.size(), 2u);
    EXPECT_EQ(loading.Result().Find("0.2"), shown.Sprite());
    // The atlas is loaded by now, but nothing has been drawn, so no pixels are held.
    EXPECT_EQ(Store.BytesHeld(), 0u);

    // The pivot (0.5, 0) puts the object's position at the middle of the sprite's bottom edge:
    // green just above it, and nothing below.
    EXPECT_THAT(PixelAt(0, 1), Shows(Green));
    EXPECT_THAT(PixelAt(0, -1), Shows(Color::Black));
}

TEST_F(AssetsTest, AMissingOrBrokenAssetFailsItsLoadAndLogsItsKey) {
    Play.App().SetDrawing(true);
    // The key exists but holds an int, so instantiating it must fail while loading it as an int
    // works.
    Assets::Register("number", 7);
    const auto missing = Assets::LoadSprite("no-sprite");
    const auto broken = Assets::LoadSprite("decors");
    const auto good = Assets::LoadSprite("decor/0.1");
    const auto noAtlas = Assets::LoadAtlas("no-atlas");
    const auto wrongType = Assets::Instantiate("number");
    const auto number = Assets::Load<int>("number");
    Add<SpriteRenderer>({}, "decors");
    Play.StepFrame();

    // A failed load still counts as done, with an empty result, so whoever waits for it is not
    // left hanging.
    EXPECT_TRUE(missing.IsDone() && broken.IsDone() && noAtlas.IsDone() && wrongType.IsDone());
    EXPECT_FALSE(missing.Result() || broken.Result() || noAtlas.Result() || wrongType.Result());
    EXPECT_TRUE(good.Result());
    EXPECT_THAT(number.Result(), testing::Pointee(7));
    EXPECT_FALSE(Assets::GetSound("no-sound"));
    EXPECT_THAT(PixelAt(0, 0), Shows(Color::Black));
    const auto errors = Play.TakeErrors();
    for (const char* key : {"'no-sprite'", "'decors'", "'no-atlas'", "'number'", "'no-sound'"}) {
        EXPECT_THAT(errors, Contains(HasSubstr(key)));
    }
}

TEST_F(AssetsTest, PixelsAreFreedOnceUnusedOrOverBudgetAndComeBackWhenNeeded) {
    Play.App().SetDrawing(true);
    auto& shown = Add<SpriteRenderer>({}, "decor/0.1");
    shown.SetEnabled(false);
    // The wait is longer than the grace period, yet the pixels stay: a disabled renderer that
    // still has its sprite counts as a user.
    Play.StepFrames(AssetStore::GraceFrames + 2);
    EXPECT_GT(Store.BytesHeld(), 0u);
    shown.SetSprite({}).SetEnabled(true);
    Play.StepFrame();
    EXPECT_EQ(Store.BytesHeld(), 0u);

    // These handles stay alive to the end of the test, so the budget has to be met although both
    // sprites are still held.
    const Sprite hoarded[] = {Assets::GetSprite("huge"), Assets::GetSprite("vast")};
    shown.SetSprite(Assets::GetSprite("decor/0.1"));
    EXPECT_GT(Store.BytesHeld(), AssetStore::MemoryBudget);
    Play.StepFrames(5);
    EXPECT_LE(Store.BytesHeld(), AssetStore::MemoryBudget);
    // The sprite on screen must still draw correctly after the store has shrunk.
    EXPECT_THAT(PixelAt(0, 0), Shows(Red));
}

TEST_F(AssetsTest, ATemplateIsBuiltLaterUnlessItsHomeHasGone) {
    int built = 0;
    Assets::RegisterTemplate("Island", [&](GameObject&) { ++built; });
    GameObject& holder = Play.AddObject("Holder");
    GameObject& doomed = Play.AddObject("Doomed");
    Handle<GameObject> made;
    Assets::Instantiate("Island", &holder.Transform()).Then(holder, [&](Handle<GameObject> object) { made = object; });
    const auto orphan = Assets::Instantiate("Island", &doomed.Transform());
    orphan.Then(doomed, [](auto&&) { ADD_FAILURE() << "Called back after its owner had gone"; });
    // Both builds are still pending here. Only the one under "Holder" may go ahead, so the count
    // below is 1, and the orphan ends as done but empty.
    doomed.DestroyNow();
    EXPECT_EQ(built, 0);

    Play.StepFrame();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(made.Get(), Play.Find("Holder/Island"));
    EXPECT_TRUE(made && orphan.IsDone() && !orphan.Result());
}

// The flag is held by reference across the wait, so it must outlive the routine.
Routine AwaitIsland(bool& arrived) {
    const auto loading = Assets::Instantiate("Island");
    co_await loading.Done();
    arrived = true;
}

TEST_F(AssetsTest, ASceneOrTheApplicationMayEndInMidLoad) {
    Play.App().SetDrawing(true);
    Assets::RegisterTemplate("Island", [](GameObject& island) { island.AddComponent<SpriteRenderer>("decor/0.1"); });
    Play.World().RegisterScene("Menu", {[](Scene&) {}});
    Play.World().LoadScene("Menu");
    Play.StepFrames(2);
    Scene& menu = *Play.World().FindScene("Menu");
    Play.World().SetActiveScene(menu);

    bool arrived = false;
    Play.World().UnloadScene("Menu");
    // The unload has already been requested when layout starts this routine, so the scene goes
    // away with the load unfinished and the routine must never resume.
    menu.Follow(Play.World().OnLayout, [&] { AwaitIsland(arrived).Start(menu); });
    Play.StepFrames(4);
    EXPECT_FALSE(arrived);
    EXPECT_EQ(Play.Find("Island"), nullptr);

    // The same routine in a scene that stays does arrive, which shows that the silence above came
    // from the unload.
    AwaitIsland(arrived).Start(Play.World().PersistentScene());
    EXPECT_TRUE(Play.StepUntil([&] { return arrived; }, 1));
    // This load is left pending on purpose: the fixture is torn down around it.
    Assets::LoadSprite("huge");
}

}  // namespace
}  // namespace Testing
