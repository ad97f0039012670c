/*
 * Checks how routines wait, nest, end with their owner and fail. Script raises Stage after each
 * wait, so the number tells how far it got, while Gate and InnerAction let a test open a wait or
 * act from inside the nested routine.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "support/host/HostFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct RoutineTest : testing::Test, Testing::HostFixture {
    struct Actor : Component {};

    Routine After(float seconds, std::function<void()> action) {
        co_await WaitSeconds(seconds);
        action();
    }

    Routine Nothing() { co_return; }

    Routine Script() {
        Stage = 1;
        co_await Nothing();
        Stage = 2;
        co_await After(0.2f, InnerAction);
        Stage = 3;
        co_await WaitUntil([this] { return Gate; });
        Stage = 4;
        co_await WaitUnscaledSeconds(0.1f);
        Stage = 5;
    }

    // The token is copied into the routine, so its use count falls back to 1 once the routine's
    // variables are freed.
    Routine Holding(std::shared_ptr<int> token) {
        co_await WaitUntil([&] { return *token != 0; });
    }

    int Stage = 0;
    bool Gate = false;
    std::function<void()> InnerAction = [] {};
    Base::Owner Owner;
};

TEST_F(RoutineTest, RunsAtOnceAndKeepsItsWaits) {
    const RoutineHandle script = Script().Start(Owner);
    StepFrames(11);
    EXPECT_EQ(Stage, 2);
    Time().SetScale(0);
    // With time stopped the 0.2 s wait makes no progress. Eleven frames before and one after
    // complete it.
    StepFrames(30);
    EXPECT_EQ(Stage, 2);
    Time().SetScale(1);
    StepFrame();
    EXPECT_EQ(Stage, 3);

    Time().SetScale(0);
    Gate = true;
    // The gate and the unscaled wait both go on at scale 0.
    StepFrames(6);
    EXPECT_EQ(Stage, 4);
    StepFrame();
    EXPECT_EQ(Stage, 5);
    EXPECT_FALSE(script.IsRunning());
}

TEST_F(RoutineTest, EndsWithDeactivationAndFreesItsVariables) {
    Actor& actor = AddComponent<Actor>();
    const auto token = std::make_shared<int>();
    const RoutineHandle routine = Holding(token).Start(actor);
    // Disabling the component leaves its routine running. Deactivating the object ends it.
    actor.SetEnabled(false);
    EXPECT_TRUE(routine.IsRunning());

    actor.Object().SetActive(false).SetActive(true);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(token.use_count(), 1);

    actor.Object().SetActive(false);
    // Started on an inactive object, the script does not even reach its first line.
    Script().Start(actor);
    EXPECT_EQ(Stage, 0);
}

TEST_F(RoutineTest, OuterRoutineDoesNotGoOnOnceTheInnerHasEndedIt) {
    Actor& actor = AddComponent<Actor>();
    InnerAction = [&] { actor.Object().SetActive(false); };
    Script().Start(actor);
    StepSeconds(1);
    EXPECT_EQ(Stage, 2);

    auto service = std::make_unique<Base::Owner>();
    // Destroys the owner from inside its own routine. The outer script must not resume, so Stage
    // stays 2.
    InnerAction = [&] { service.reset(); };
    Script().Start(*service);
    StepSeconds(1);
    EXPECT_EQ(Stage, 2);
}

TEST_F(RoutineTest, FaultEndsTheWholeRoutineAndIsLoggedOrThrown) {
    InnerAction = [] { throw std::runtime_error("broken"); };
    const RoutineHandle script = Script().Start(Owner);
    StepSeconds(1);
    EXPECT_FALSE(script.IsRunning());
    EXPECT_EQ(Stage, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));

    Routine byHand = Script();
    EXPECT_TRUE(byHand.Step());
    EXPECT_FALSE(byHand.IsWaitOver());
    // Step does not check the wait itself: it resumes at once, so the action throws, and the
    // routine is then over.
    EXPECT_THROW(byHand.Step(), std::runtime_error);
    EXPECT_FALSE(byHand.Step());
}

}  // namespace
}  // namespace Engine
