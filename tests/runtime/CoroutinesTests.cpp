/*
 * Checks what a coroutine can wait for, how errors and timeouts pass from child to parent, and how
 * exclusive sections queue up. The small coroutines below add a note to Log when they resume, so
 * its text shows who resumed and in what order. Tests move time forward by stepping the host.
 */
#include <gmock/gmock.h>

#include "runtime/coroutines/CoroutineExtensions.h"
#include "runtime/coroutines/EngineCoroutines.h"
#include "runtime/coroutines/Waits.h"
#include "runtime/threading/EngineThreadDispatcher.h"
#include "support/host/HostFixture.h"

namespace {

using namespace Korvane::Core::CustomCoroutines;
using testing::MatchesRegex;

struct CoroutinesTest : testing::Test, Testing::HostFixture {
    // The note is written only if the wait ends normally. Tests pass "!" where that must not
    // happen, so a "!" in Log means a coroutine went on after a failure or timeout.
    Enumerator Await(Yielded value, std::string note) {
        co_yield value;
        Log += note;
    }

    Enumerator Outer(CoroutinePtr child) {
        co_yield child;
        Log += "outer ";
        // Far longer than the tests step, at most 6 seconds. The note after it can therefore
        // appear only if the child wakes its parent a second time.
        co_yield Seconds(100);
        Log += "resumed twice ";
    }

    Enumerator Exclusively(std::string note) {
        // The section is held until the coroutine ends, which the wait below puts off by a second.
        co_yield Scheduler.Exclusive();
        Log += note;
        co_yield Seconds(1);
    }

    static WaitPtr Seconds(float seconds) { return std::make_shared<Wait>(seconds); }
    CoroutinePtr Failing() {
        // Yielding an exception pointer makes the coroutine fail at that point.
        return CustomCoroutine::Wrap(Await(std::make_exception_ptr(Base::Exception("bad")), "!"));
    }

    Korvane::Core::EngineUtil::EngineThreadDispatcher Dispatcher;
    // Must stay below Dispatcher, because members are built in order of declaration and the
    // scheduler is given the dispatcher. The adapter is what makes engine waits and null
    // acceptable.
    Coroutines Scheduler{Dispatcher, {EngineCoroutines::CreateAdapter()}};
    std::string Log;
};

TEST_F(CoroutinesTest, WaitsForFramesTimesAndTasks) {
    const Base::TaskCompletionSource<> task;
    Scheduler.Begin(Await(Base::CompletedTask(), "done "));
    Scheduler.Begin(Await(task.GetTask(), "task "));
    Scheduler.Begin(Await(Engine::WaitSeconds(0.5f), "engine "));
    Scheduler.Begin(Await(nullptr, "frame "));
    // Runs a scheduler coroutine inside an engine one. Its timer of 1 second is still running
    // after 0.8 seconds and is over after 1.3.
    const auto bridge = EngineCoroutines::ToEngine(Scheduler, Await(Seconds(1), "timer ")).Start(AddObject());
    StepSeconds(0.8);
    EXPECT_TRUE(bridge.IsRunning());
    StepSeconds(0.5);
    EXPECT_FALSE(bridge.IsRunning());
    // The waiting coroutine resumes without another step, since "task " is already in Log on the
    // next line.
    task.SetResult();
    EXPECT_EQ(Log, "done frame engine timer task ");
}

TEST_F(CoroutinesTest, AnErrorClimbsUntilItIsHandled) {
    std::string stack;
    const auto unhandled = Scheduler.UnhandledException.Subscribe(
        [&](CustomCoroutine&, const auto& args) { stack = args.Stack.ToString(); });
    // TryCatch ends the error at the child, so the parent carries on and the unhandled event is
    // not raised: Log holds "badouter " and stack is still empty.
    Scheduler.Begin(Outer(Failing()->TryCatch<Base::Exception>([&](const auto& error) { Log += error.what(); })));
    EXPECT_EQ(Log + stack, "badouter ");

    // Here nobody catches the error, so Outer fails at its first yield and adds no second "outer
    // ". OnFinished receives the error even though it is attached after Begin.
    Scheduler.Begin(Outer(Failing()))->OnFinished([&](std::exception_ptr error) { Log += Base::MessageOf(error); });
    EXPECT_EQ(Log, "badouter bad");
    // The trace runs from the coroutine that failed up to its parent.
    EXPECT_THAT(stack, MatchesRegex("Coroutine stack trace:\n\t.*::Await\n \\*\\*\t.*::Outer\n"));
    EXPECT_EQ(Base::MessageOf(Scheduler.Begin(Await(Base::CanceledTask(), "!"))->ExceptionThrown()),
              "Task was canceled");
}

TEST_F(CoroutinesTest, AHandledTimeoutResumesTheParentOnce) {
    std::string message;
    const CoroutinePtr grandchild = CustomCoroutine::Wrap(Await(Seconds(5), "!"));
    const auto onTimeout = [&](const CoroutineTimeoutException& error) { message = error.what(); };
    // The limit of 2 seconds is on the middle coroutine, while the grandchild waits for 5. The
    // handler takes the timeout, so Outer resumes normally.
    Scheduler.Begin(Outer(CoroutineExtensions::OnTimeout(Await(grandchild, "!"), 2, onTimeout)));
    // Goes past the fifth second as well, when the grandchild's own wait would have ended. That
    // moment must not write "!" or resume Outer again.
    StepSeconds(6);
    EXPECT_EQ(Log, "outer ");
    EXPECT_TRUE(grandchild->Executed());
    EXPECT_THAT(message, MatchesRegex("Coroutine has timed out: .*::Await"));
}

TEST_F(CoroutinesTest, ExclusiveCallsWaitForTheHolder) {
    Scheduler.Begin(Exclusively("first "));
    Scheduler.Begin(Exclusively("second "));
    // The first call enters at once, while the second is held back. After 1.2 seconds the first
    // has ended and the second gets its turn.
    EXPECT_EQ(Log, "first ");
    StepSeconds(1.2);
    EXPECT_EQ(Log, "first second ");
}

TEST_F(CoroutinesTest, NullNeedsAnAdapter) {
    // With no adapters nothing accepts null, so the coroutine fails. The scheduler of the fixture
    // takes the same value as a wait for a frame.
    Coroutines bare(Dispatcher, {});
    EXPECT_EQ(Base::MessageOf(bare.Begin(Await(nullptr, "!"))->ExceptionThrown()),
              "Unexpected object returned from custom coroutine: ");
}

}  // namespace
