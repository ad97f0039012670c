/*
 * Runs text helpers and message views against simulated time and reads back what is on screen.
 * Views are built around an empty label, then shown by a direct call or a signal. Steps are chosen
 * to fall just before and just after a view should go, so changing a duration in a view means
 * changing the sums here too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text/GlyphQuad.h"
#include "game/model/app/BuildInfo.h"
#include "game/model/app/DeploymentSettings.h"
#include "game/model/app/GamePrefsManager.h"
#include "game/model/app/GameServerData.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/user/MyUserData.h"
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/messages/FancyMidScreenMessageView.h"
#include "ui/toolkit/messages/LaggingView.h"
#include "ui/toolkit/messages/MidScreenMessageView.h"
#include "ui/toolkit/text/FadingText.h"
#include "ui/toolkit/text/SkerrowViewUtils.h"
#include "ui/toolkit/text/TWKText.h"

namespace Skerrow::Game {
namespace {

using Engine::GameObject;
using Testing::IsAt;
namespace Place = Engine::Place;
namespace Ui = Engine::Ui;

struct TextTest : Testing::ToolkitFixture {
    // Passes the label first and then the given arguments to the view's constructor. Capturing
    // them by reference is fine, as the build function runs before AddWidget returns.
    template <class View, class... Arguments>
    View& AddLabelled(Arguments... arguments) {
        return AddWidget("View", Place::Center({900, 100}), [&](GameObject& root) -> View& {
            return root.AddComponent<View>(Ui::AddText(root, "Text", "", 40, {}), arguments...);
        });
    }
};

TEST_F(TextTest, ThousandsAreSetApartByANarrowGap) {
    EXPECT_EQ(SkerrowViewUtils::ToSkerrowString(999), "999");
    // Groups are counted from the right, so the leading one may be short, and the sign stays
    // attached to it without a gap.
    EXPECT_EQ(SkerrowViewUtils::ToSkerrowString(-1234567), "-1<space=0.2em>234<space=0.2em>567");
}

TEST_F(TextTest, AFadingTextStartsAfreshEachTime) {
    Engine::Text& label = Ui::AddWorldText(AddObject(), "Gain", "", 1, {});
    auto& fading = label.Object().AddComponent<FadingText>(label, 2.0f);
    StepFrame();
    EXPECT_FALSE(Find("Gain"));

    fading.Show({}, 2, "+1");
    StepSeconds(1.5);
    // Restarts the text half a second before its 2 seconds are up. It is still there 1.5 seconds
    // later, 3 seconds after the first call, and gone at 2.1 seconds after the second.
    fading.Show({5, 0, 0}, 2, "+2");
    EXPECT_FLOAT_EQ(label.Alpha(), 1);
    StepSeconds(1.5);
    EXPECT_TRUE(Find("Gain"));
    StepSeconds(0.6);
    EXPECT_FALSE(Find("Gain"));
    // The second call began at {5, 0, 0}, and the label ended 2 units higher; nothing of the first
    // position is left.
    EXPECT_THAT(label.Transform().Position(), IsAt(5, 2, 0));
}

TEST_F(TextTest, BendingMovesAndTiltsTheEndsButNotTheMiddle) {
    auto& text = Ui::AddRect(Canvas, "Arc").Object().AddComponent<TWKText>("HHHHH", 100.0f);
    // A copy, because the later calls change the quads of the text itself and the lifts are
    // measured against the straight line.
    const std::vector<Engine::GlyphQuad> straight(text.Quads().begin(), text.Quads().end());
    const auto lift = [&](int index) { return text.Quads()[index].Center().Y - straight[index].Center().Y; };
    const auto slope = [&](int index) { return text.Quads()[index].Corners[3].Y - text.Quads()[index].Corners[0].Y; };

    text.SetRadius(100).SetAngularRange(150);
    // Radius and range alone leave the text straight; they take effect once angular placement is
    // switched on.
    EXPECT_FLOAT_EQ(lift(0), 0);

    text.SetAngularPlacementActive(true).SetUseRotationOnAngularPlacement(true);
    // Five equal letters share 150 degrees, 30 each, so the centre of an end letter lies 60
    // degrees from the middle. It moves by 100 * (1 - cos 60) = 50, while the middle letter stays
    // put. A negative radius turns the same arc upside down.
    EXPECT_NEAR(lift(0), 50, 2);
    EXPECT_NEAR(lift(2), 0, 0.1);
    EXPECT_GT(slope(4), 10);

    text.SetRadius(-100);
    EXPECT_NEAR(lift(4), -50, 2);
    EXPECT_LT(slope(4), -10);
}

TEST_F(TextTest, ANewMessageTakesThePlaceAndTheFullTimeOfTheLast) {
    auto& view = AddLabelled<MidScreenMessageView>();
    view.OnInvalidMove();
    StepSeconds(1);
    // This message stands 150 pixels, or 300 canvas units, below the middle of the 960 pixel
    // screen. The next one must move back to 480 and not keep that place.
    EXPECT_NEAR(ScreenPointOf(Get("View")).Y, 330, 0.1);

    view.OnCardMaxSelectionAttempt();
    // A message is gone 1.6 seconds after it is shown. The first one's time would have run out 0.6
    // seconds into this step, so the second has a timer of its own.
    StepSeconds(1.2);
    EXPECT_THAT(VisibleTexts(), testing::ElementsAre("SELECT MAX 4 CARDS"));
    EXPECT_NEAR(ScreenPointOf(Get("View")).Y, 480, 0.1);
    StepSeconds(0.4);
    EXPECT_FALSE(Find("View"));
}

TEST_F(TextTest, TagsInAPlayersNameAreShownAsTheyAre) {
    ChallengeInvitationErrorToMessageViewSignal signal;
    signal.UserData.SetName("<size=900>BO");
    AddLabelled<MidScreenMessageView>().OnUserHasNoEnergyForChallenge(signal);
    StepSeconds(0.5);
    // The tag must come out as letters. Were it read as markup, a player's name could resize the
    // whole message.
    EXPECT_THAT(VisibleTexts(), testing::ElementsAre("<size=900>BO IS UNAVAILABLE"));
}

TEST_F(TextTest, TheGoalIsToldInTheFirstThreeGamesOnly) {
    // Bound before the view is built, since building it injects what it depends on.
    Project().BindValue(DeploymentSettings{});
    Project().Bind<BuildData>();
    Project().Bind<GameServerData>();
    Project().Bind<IPrefsManager, GamePrefsManager>();
    MyUserData& user = Project().Bind<MyUserData>().Resolve();
    auto& view = AddLabelled<FancyMidScreenMessageView>(50.0f);

    // A count of 3 is the last that still shows the goal; with 4 the call leaves the view hidden.
    user.GamesPlayed.SetValue(3);
    view.ShowGoalToPlayers();
    StepSeconds(5.5);
    EXPECT_TRUE(FindText("THE FIRST PLAYER TO RUN OUT\nOF CARDS IS THE WINNER"));
    EXPECT_FLOAT_EQ(Engine::RectTransform::Of(view.Object()).Width(), 900);
    StepSeconds(1.3);

    user.GamesPlayed.SetValue(4);
    view.ShowGoalToPlayers();
    EXPECT_FALSE(Find("View"));
}

TEST_F(TextTest, TheLagSignGoesWithTheLagOrWithTheConnection) {
    // Both signals are declared before the view is added and before anything is fired.
    Bus.Declare<ConnectionLaggingStateSignal, ConnectionStateChangeSignal>();
    AddWidget(
        "Lag", Place::Fill(), [](GameObject & root) -> auto& { return root.AddComponent<LaggingView>(); });
    const auto isShownAfter = [&](const auto& signal) {
        Bus.Fire(signal);
        return Find("Lag") != nullptr;
    };
    EXPECT_TRUE(isShownAfter(ConnectionLaggingStateSignal{true}));
    EXPECT_FALSE(isShownAfter(ConnectionLaggingStateSignal{false}));
    EXPECT_TRUE(isShownAfter(ConnectionLaggingStateSignal{true}));
    // A change to Connected leaves the sign up; a change to NotConnected takes it down even though
    // no end of the lag was reported.
    EXPECT_TRUE(isShownAfter(ConnectionStateChangeSignal{.State = ConnectionState::Connected}));
    EXPECT_FALSE(isShownAfter(ConnectionStateChangeSignal{.State = ConnectionState::NotConnected}));
}

}  // namespace
}  // namespace Skerrow::Game
