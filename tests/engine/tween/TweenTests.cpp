/*
 * Checks tweens against the host's clock: easing, delays, time scales, sequences, loops,
 * completion, ownership, rotations and paths. Most tests slide one target along x at constant
 * speed, so its place at a given moment can be worked out by hand, and collect callback notes in a
 * string to check their order. Tweens are started on an owner, and a handle or slot then steers
 * them.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/maths/Near.h"
#include "engine/tween/Tweens.h"
#include "support/host/HostFixture.h"

namespace Engine {
namespace {

struct TweenTest : testing::Test, Testing::HostFixture {
    Tween Slide(float to, float seconds) { return Tweens::Move(Target, Axis::X, to, seconds).SetEase(Ease::Linear); }
    std::function<void()> Note(const char* note) {
        return [this, note] { Notes += note; };
    }

    // Steps on from the present moment, so the times in successive calls add up.
    void ExpectXAfter(double seconds, float x) {
        StepSeconds(seconds);
        EXPECT_NEAR(Target.Position().X, x, 2e-3) << "at " << Time().Now() << " s";
    }

    Transform& Target = AddObject().Transform();
    std::string Notes;
    Base::Owner Owner;
};

TEST(EaseTest, CurvesHaveTheirShapes) {
    // Each case is an easing, the fraction of time and the expected progress. Back and elastic
    // curves may leave the range 0 to 1, and OutBounce first lands on 1 at 1 / 2.75.
    const std::tuple<Easing, float, float> cases[] = {
        {Ease::InSine, 0.5f, 0.2929f},        {Ease::InOutSine, 0.25f, 0.1464f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutQuart, 0.5f, 0.9375f},      {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InBack, 0.5f, -0.0877f},       {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::OutBounce, 1 / 2.75f, 1},      {Ease::OutBounce, 1.5f / 2.75f, 0.75f},
        {Ease::OutBounce, 0.99999f, 1},       {Ease::OutElastic, 1e-6f, 0},
        {Easing::OutElastic(1, 1), 0.25f, 1}, {Easing::OutElastic(1, 1), 0.5f, 1.03125f},
    };
    for (const auto& [ease, fraction, progress] : cases) EXPECT_NEAR(ease(fraction), progress, 1e-3) << progress;
}

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndRunsWhileInactive) {
    const TweenHandle tween =
        Slide(4, 1).Relative().SetDelay(0.5f).OnStart(Note("s")).OnComplete(Note("c")).OnKill(Note("k")).Start(Owner);
    Target.Object().SetActive(false);
    ExpectXAfter(0.25, 0);
    // Moved during the 0.5 s delay, so the start read is 10 and the relative goal 14. At 1 s in
    // all, half the slide is done: 12.
    Target.SetPosition({10, 0, 0});
    ExpectXAfter(0.75, 12);
    EXPECT_EQ(Notes, "s");
    ExpectXAfter(0.5, 14);
    EXPECT_EQ(Notes, "sck");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, EvenAnInstantTweenWaitsForTheNextUpdate) {
    // Started from a callback in the middle of an update, even a tween of zero length leaves the
    // target alone until the next frame.
    Tweens::DelayedCall(0, [&] { Slide(1, 0).Start(Owner); }).Start(Owner);
    ExpectXAfter(FrameSeconds, 0);
    ExpectXAfter(FrameSeconds, 1);
}

TEST_F(TweenTest, TimeScalesApply) {
    // At twice the speed, 0.25 s covers half of the one-second slide, so x is 2. The unscaled call
    // runs while world time stands still.
    Slide(4, 1).SetTimeScale(2).Start(Owner);
    Tweens::DelayedCall(0.5f, Note("u")).Unscaled().Start(Owner);
    Time().SetScale(0);
    ExpectXAfter(0.5, 0);
    EXPECT_EQ(Notes, "u");
    Time().SetScale(1);
    ExpectXAfter(0.25, 2);
}

TEST_F(TweenTest, SequenceLaysOutItsParts) {
    // Times without the delay: the slide runs from 0.5 to 1, the joined call starts with it and
    // fires at 1.5, and the nested part follows from 1.5 to 2.5. So 1.25 s after starting, x is
    // halfway to 2.
    Sequence()
        .AppendInterval(0.5f)
        .Append(Slide(2, 0.5f))
        .Join(Tweens::DelayedCall(1, Note("joined ")))
        .Append(Sequence().AppendCallback(Note("nested ")).Append(Slide(0, 1)))
        .InsertCallback(0.25f, Note("inserted "))
        .SetDelay(0.5f)
        .OnComplete(Note("done"))
        .Start(Owner);
    ExpectXAfter(1.25, 1);
    ExpectXAfter(0.5, 2);
    EXPECT_EQ(Notes, "inserted ");
    ExpectXAfter(1, 0.5f);
    ExpectXAfter(0.25, 0);
    EXPECT_EQ(Notes, "inserted joined nested done");
}

TEST_F(TweenTest, LoopsRestartOrRunBack) {
    const auto there = [&] {
        return Sequence().Append(Slide(1, 0.5f)).AppendCallback(Note("m")).Append(Slide(3, 0.5f));
    };
    there().SetLoops(2).OnLoop(Note("|")).Start(Owner);
    // The second round has run 0.25 s from the start again, so x is half of the first slide.
    // OnLoop runs after the last round too.
    ExpectXAfter(1.25, 0.5f);
    ExpectXAfter(1, 3);
    EXPECT_EQ(Notes, "m|m|");

    Target.SetPosition({});
    const TweenHandle endless = there().LoopForever(LoopType::Yoyo).Start(Owner);
    // One round out and 0.25 s back puts x halfway between 3 and 1.
    ExpectXAfter(1.25, 2);
    // An endless tween has no end to jump to, so Complete leaves it running and CompleteAndKill
    // stops it where it is.
    endless.Complete();
    ExpectXAfter(0.5, 0.5f);
    ExpectXAfter(1, 2);
    endless.CompleteAndKill();
    ExpectXAfter(0.3, 2);

    // An endless sequence without length has to end, not loop forever within a frame.
    const TweenHandle empty = Sequence().LoopForever().Start(Owner);
    StepFrame();
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, CompletingRunsInnerCallbacksOnlyOnRequest) {
    for (const auto callbacks : {InnerCallbacks::Skip, InnerCallbacks::Run}) {
        Target.SetPosition({});
        Sequence sequence;
        sequence.Append(Slide(1, 1)).AppendCallback(Note("inner ")).Append(Slide(1, 1).Relative());
        // Completion takes effect at once: x is 2 with no time passed, the second slide adding 1
        // to where the first ends. Inner callbacks are skipped or run, but the tween's own
        // OnComplete runs both times.
        std::move(sequence).OnComplete(Note("own ")).Start(Owner).Complete(callbacks);
        ExpectXAfter(0, 2);
    }
    EXPECT_EQ(Notes, "own inner own ");
}

TEST_F(TweenTest, KeptTweenCanBeRewoundAndRestarted) {
    const TweenHandle tween = Slide(4, 1).KeepAfterCompletion().OnComplete(Note("c")).Start(Owner);
    ExpectXAfter(2, 4);
    EXPECT_TRUE(tween.IsActive() && !tween.IsPlaying());
    tween.Rewind();
    // Rewinding puts the target back but does not play. Restart plays again and brings a second
    // OnComplete.
    ExpectXAfter(1, 0);
    tween.Restart();
    ExpectXAfter(0.5, 2);
    ExpectXAfter(0.5, 4);
    EXPECT_EQ(Notes, "cc");
}

TEST_F(TweenTest, CallbacksMayKillCompleteOrReplaceTheirOwnTween) {
    OwnedTween slot;
    const auto play = [&](std::function<void()> interrupt) {
        Notes.clear();
        // The sequence first runs in the next frame, so slot already holds it when interrupt is
        // called. The 9 s interval keeps "done" from coming by itself.
        slot = Sequence()
                   .AppendCallback(interrupt)
                   .AppendCallback(Note("next "))
                   .AppendInterval(9)
                   .OnComplete(Note("done "))
                   .OnKill(Note("killed "))
                   .Start(Owner);
        StepFrames(3);
        return Notes;
    };
    EXPECT_EQ(play([&] { slot.Kill(); }), "killed ");
    EXPECT_EQ(play([&] { slot.Complete(InnerCallbacks::Run); }), "next done killed ");
    EXPECT_EQ(play([&] { slot = Tweens::DelayedCall(0, Note("new ")).Start(Owner); }), "killed new ");
    // Cutting the owner's ties ends the tween without its OnKill.
    EXPECT_EQ(play([&] { Owner.CutTies(); }), "");
    // A throwing callback is logged and the sequence goes on to the next part.
    EXPECT_EQ(play([] { throw std::runtime_error("broken"); }), "next ");
    EXPECT_EQ(TakeErrors().size(), 1u);

    int rounds = 0;
    slot = Slide(1, 0.1f)
               .OnComplete([&] {
                   // Restarting from its own OnComplete must leave the tween alive: three rounds
                   // of 0.1 s fit well into the second.
                   if (++rounds < 3) slot.Restart();
               })
               .Start(Owner);
    StepSeconds(1);
    EXPECT_EQ(rounds, 3);
}

TEST_F(TweenTest, SequenceOutlivesItsTargetButNotItsSlot) {
    Sequence().Append(Slide(1, 1)).Append(Slide(2, 1)).AppendCallback(Note("alive")).Start(Owner);
    { const OwnedTween slot = Tweens::DelayedCall(0, Note("slot")).OnKill(Note("killed")).Start(Owner); }
    StepSeconds(0.5);
    // The slides lose their target midway, yet the sequence keeps its length and reaches its last
    // callback.
    Target.Object().Destroy();
    StepSeconds(2);
    EXPECT_EQ(Notes, "alive");
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessAskedToSpin) {
    const auto halfway = [&](Tween tween) {
        Target.SetLocalEulerAngles({0, 0, 10});
        // The slot ends the tween on return, so one case does not turn the target during the next.
        const OwnedTween running = std::move(tween).SetEase(Ease::Linear).Start(Owner);
        StepSeconds(0.5);
        return Target.LocalRotation();
    };
    // From 10 to 330 degrees the short way is 40 back, so halfway is -10. Spin keeps the full
    // turn, ending at 10 - 180 = 190, and Turn passes 450 degrees about the object's own y axis,
    // which looks like 90.
    EXPECT_LT(
        AngleBetween(halfway(Tweens::Rotate(Target, Quaternion::Euler(0, 0, 330), 1)), Quaternion::Euler(0, 0, -10)),
        0.1f);
    EXPECT_LT(AngleBetween(halfway(Tweens::Spin(Target, {0, 0, -360}, 1).Relative()), Quaternion::Euler(0, 0, 190)),
              0.1f);
    EXPECT_LT(AngleBetween(halfway(Tweens::Turn(Target, {0, 900, 0}, 1)),
                           Quaternion::Euler(0, 0, 10) * Quaternion::Euler(0, 90, 0)),
              0.1f);
}

TEST_F(TweenTest, PathsStartAtTheTargetAndKeepAnEvenSpeed) {
    // The path begins at the target, so its length is 1 + 3 = 4 and half the time covers 2 units,
    // up to (1, 1).
    Tweens::Path(Target, {{1, 0, 0}, {1, 3, 0}}, Tweens::PathShape::Linear, 1).SetEase(Ease::Linear).Start(Owner);
    StepSeconds(0.5);
    EXPECT_THAT(Target.Position(), IsNear({1, 1, 0}));
    StepSeconds(0.5);

    Target.SetPosition({});
    Tweens::Path(Target, {{}, {2, 2, 0}, {4, 0, 0}}, Tweens::PathShape::CatmullRom, 1)
        .SetEase(Ease::Linear)
        .Start(Owner);
    StepSeconds(0.25);
    // A quarter of the way the curve bows above the straight line to (2, 2), on which y would
    // equal x.
    EXPECT_GT(Target.Position().Y, Target.Position().X + 0.1f);
    StepSeconds(0.25);
    EXPECT_THAT(Target.Position(), IsNear({2, 2, 0}));
    StepSeconds(0.5);
    EXPECT_THAT(Target.Position(), IsNear({4, 0, 0}));
}

}  // namespace
}  // namespace Engine
