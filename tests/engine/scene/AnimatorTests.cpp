/*
 * Drives an Animator through its states by a bool, by states that follow one another and by
 * switching its object off and on. Clips scale the target or raise events, and stepping the host's
 * clock shows what has been applied.
 */
#include <gmock/gmock.h>

#include "engine/scene/Animator.h"
#include "support/host/HostFixture.h"

namespace Engine {
namespace {

struct AnimatorTest : testing::Test, Testing::HostFixture {
    Animator& Curtain = AddComponent<Animator>();
    Transform& Target = Curtain.Transform();
};

TEST_F(AnimatorTest, BoolSwitchesAtOnceAndClipEventsRunOnce) {
    int covered = 0;
    Curtain.AddState("In", AnimationClip(1).UniformScale(Target, {{0, 0}, {1, 4}}).Event(1, [&] { ++covered; }))
        .AddState("Out", AnimationClip(1).UniformScale(Target, {{0, 4}, {1, 0, Ease::InCubic}}))
        .AddBool("State", "In", "Out");

    Curtain.SetBool("State", true);
    // The state's first value is applied by SetBool itself, before a frame has run.
    EXPECT_EQ(Target.LocalScale().X, 0);
    StepSeconds(0.25);
    // Setting the same value again does not restart the clip: a quarter of the way to 4 still
    // reads 1.
    Curtain.SetBool("State", true);
    EXPECT_NEAR(Target.LocalScale().X, 1, 1e-3);
    StepSeconds(2.25);
    // Normalized time runs on past the clip's end, while the scale holds at 4.
    EXPECT_NEAR(Curtain.NormalizedTime(), 2.5, 1e-3);
    EXPECT_EQ(Target.LocalScale().X, 4);
    EXPECT_EQ(covered, 1);

    Curtain.SetBool("State", false);
    EXPECT_TRUE(Curtain.IsInState("Out"));
    EXPECT_EQ(Curtain.NormalizedTime(), 0);
    StepSeconds(0.5);
    // InCubic at half time is 0.125, so 4 has dropped by 0.5.
    EXPECT_NEAR(Target.LocalScale().X, 3.5, 1e-3);
    EXPECT_THROW(Curtain.SetTrigger("Misspelt"), Base::ArgumentException);
}

TEST_F(AnimatorTest, StatesFollowEachOtherAndStartOverOnActivation) {
    std::string notes;
    Curtain.AddState("Drop", AnimationClip(0.5f), "Idle")
        .AddState("Idle", AnimationClip(0.5f).Looping().Event(0.25f, [&] { notes += "beat "; }))
        .SetDefaultState("Drop");
    Curtain.Follow(Curtain.State("Drop").OnExit, [&] { notes += "dropped "; });
    Curtain.Follow(Curtain.State("Idle").OnEnter, [&] { notes += "idle "; });
    Curtain.Follow(Curtain.State("Idle").OnMove, [&](float time) {
        // Time counts in clip lengths: past 2 is 1 s into Idle, after the beats at 0.25 s and 0.75
        // s.
        if (time > 2) Curtain.Object().SetActive(false);
    });

    StepSeconds(3);
    EXPECT_EQ(notes, "dropped idle beat beat ");
    Curtain.Object().SetActive(true);
    EXPECT_TRUE(Curtain.IsInState("Drop"));
}

}  // namespace
}  // namespace Engine
