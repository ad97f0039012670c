/*
 * Tries the tutorial's overlay views one at a time: the dimmer, the host with her balloon and
 * tick, and the tap prompt. The fixture first brings a newcomer to the opening question, so the
 * views can be resolved and driven directly while the script stands still. Each test then calls a
 * view, steps frames or seconds and reads the scene back.
 */
#include <gmock/gmock.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "scenes/kit/Kit.h"
#include "support/game/GameFixture.h"
#include "ui/table/tutorial/TutorialOverlay.h"
#include "ui/table/tutorial/TypewriterText.h"

namespace Skerrow::Game {
namespace {

namespace Ui = Engine::Ui;
using Engine::Color;

/// The views are tried out while the script waits for the answer to its question.
struct OverlayViewTest : testing::Test, Testing::GameFixture {
    OverlayViewTest() {
        StartAsNewcomer();
        WaitUntil([this] { return Find("Question"); });
    }
};

// What is handed to Dim stays lit along with its children, and the rest is darkened from the
// colours it had before any dimming. Were the calls to add up, a red of 1 would go to 0.5 and then
// 0.25, and UnDim could not bring back the 1.
TEST_F(OverlayViewTest, EachDimmingUndoesTheOneBeforeWhateverHasGoneMeanwhile) {
    auto& dimmer = Resolve<TutorialDimmerView>();
    Engine::Canvas& canvas = Ui::AddCanvas(AddObject(), "Canvas", Engine::Camera::Main());
    Engine::Image& panel = Ui::AddImage(canvas, "Panel", {}).SetColor({1, 0.5f, 0, 0.8f});
    Engine::Image& icon = Ui::AddImage(panel, "Icon", {});
    Engine::Image& doomed = Ui::AddImage(canvas, "Doomed", {});
    Engine::GameObject& card = AddObject().SetLayer(Scenes::Layers::Cards());
    // Only the inactive face has a renderer, so only its layer is to change, and being hidden must
    // not spare it.
    Engine::GameObject& face = card.AddChild("Face").SetActive(false).AddComponent<Engine::SpriteRenderer>().Object();
    dimmer.SetCanvas(canvas);

    dimmer.Dim(card, face);
    EXPECT_EQ(face.Layer(), Scenes::Layers::Highlighted());
    EXPECT_EQ(card.Layer(), Scenes::Layers::Cards());
    EXPECT_EQ(panel.Color(), (Color{0.5f, 0.25f, 0, 0.8f}));

    dimmer.Dim(panel);
    EXPECT_EQ(face.Layer(), Scenes::Layers::Cards());
    EXPECT_EQ(icon.Color(), Color::White);
    EXPECT_EQ(doomed.Color(), TutorialDimmerView::GraphicDimMultiplier);

    dimmer.Dim();
    // Destroyed while dimmed, so UnDim has to do without it and still restore the panel.
    doomed.Object().DestroyNow();
    dimmer.UnDim();
    EXPECT_EQ(panel.Color(), (Color{1, 0.5f, 0, 0.8f}));
}

TEST_F(OverlayViewTest, TheHostTypesLetterByLetterButShowsWhatIsInASizeTagAtOnce) {
    auto& host = Resolve<TutorialQuenbyView>();
    const TypewriterText& words = host.Object().GetInChildren<TypewriterText>();
    // Each list holds the successive values of TypedCount. In the last case the jump to 3 covers
    // AB and the nested c; the inner closing tag ends it, so D and E follow singly as 4 and 5.
    const std::pair<std::string, std::vector<std::size_t>> cases[] = {
        {"ABC", {0, 1, 2, 3}},
        {host.ResizeText("ABC", 0.5f), {0, 3}},
        {"A" + host.SmallText("bc") + "D", {0, 1, 3, 4}},
        {host.ResizeText("AB" + host.SmallText("c") + "DE", 40), {0, 3, 4, 5}},
    };
    const Engine::Transform& balloon = Get("Host/Speech").Transform();
    for (const auto& [text, expected] : cases) {
        host.Show(0.5f, text, QuenbyExpression::Happy);
        EXPECT_EQ(Get("Host/Portrait").GetComponent<Engine::Image>().Alpha(), 1) << "She was there already";
        std::vector<std::size_t> counts{words.TypedCount()};
        bool hasGrown = false;
        while (!host.AreAnimationsComplete()) {
            StepFrame();
            if (words.TypedCount() == counts.back()) continue;
            counts.push_back(words.TypedCount());
            // A second entry means that the count has just left 0, so the scale is sampled on the
            // frame of the first letters.
            if (counts.size() == 2) hasGrown = balloon.LocalScale() == Engine::Vector3::One;
        }
        EXPECT_EQ(counts, expected) << text;
        EXPECT_TRUE(hasGrown) << "The balloon grows first, and then the typing begins: " << text;
    }
}

TEST_F(OverlayViewTest, TheHostsTickFliesFromAPointOfTheTableToHerBalloon) {
    auto& host = Resolve<TutorialQuenbyView>();
    const Engine::Vector3 home = host.Object().FindObject("Tick")->Transform().LocalPosition();
    host.Check(Engine::Camera::Main().ScreenToWorld({100, 200, 8}), QuenbyExpression::Happy);
    StepSeconds(0.3);
    EXPECT_LT(Engine::Distance(ScreenPointOf(Get("Host/Tick")), {100, 200}), 1);
    StepSeconds(1.3);
    EXPECT_LT(Engine::Distance(Get("Host/Tick").Transform().LocalPosition(), home), 0.1f);
}

TEST_F(OverlayViewTest, ATapThatIsAlreadyUnderWayDoesNotContinue) {
    auto& message = Resolve<TutorialMessageTextView>();
    Press({20, 20});
    StepFrame();
    // Started while the finger is still down, so the release below belongs to a press older than
    // the prompt.
    const Engine::RoutineHandle prompt = message.TapToContinue(0.35f).Start(Resolve<TutorialRoutineRunner>());
    Release();
    StepSeconds(0.5);
    EXPECT_TRUE(FindText("TAP TO CONTINUE"));

    TapAt({20, 20});
    StepFrames(2);
    EXPECT_FALSE(prompt.IsRunning());
    EXPECT_FALSE(message.Object().IsActive());
}

}  // namespace
}  // namespace Skerrow::Game
