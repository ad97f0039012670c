/*
 * Checks the dispatchers that bring work onto one thread: the engine's, driven by frames, a manual
 * one, driven by processing its queue, and one that owns a worker thread. Actions append to a log
 * or list, and its order shows what ran inline, what was queued and what was dropped. The first
 * two use a simulated clock, so timers fire only when a test moves time; the worker tests use real
 * threads and gates.
 */
#include <thread>

#include <gmock/gmock.h>

#include "base/ThreadPool.h"
#include "core/jobs/IHeartBeat.h"
#include "runtime/threading/EngineHeartBeat.h"
#include "runtime/threading/ManualThreadDispatcher.h"
#include "runtime/threading/SingleThreadDispatcher.h"
#include "support/host/HostFixture.h"

namespace {

using namespace Korvane::Core::EngineUtil;
using namespace Korvane::Core::Util;
using Base::TimeSpan;
using testing::ElementsAre;

struct DispatcherTest : testing::Test, Testing::HostFixture {
    Action Note(std::string entry) {
        return [this, entry] { Log.push_back(entry); };
    }

    // Invoke runs an action at once on the dispatcher's own thread, so queuing one takes another
    // thread. Joining guarantees that it is queued on return and keeps the captured reference
    // valid.
    void PostFromAnotherThread(Action action) {
        std::thread([&] { Dispatcher.Invoke(action); }).join();
    }

    EngineThreadDispatcher Dispatcher;
    std::vector<std::string> Log;
};

TEST_F(DispatcherTest, RunsPostedActionsInOrderAndThenBeats) {
    const auto beats = Dispatcher.GenerateHeartBeat()->HeartBeat().Subscribe(Note("beat"));
    PostFromAnotherThread([] { throw std::runtime_error("ignored"); });
    PostFromAnotherThread([&] {
        Log.push_back("posted");
        // Posted while the queue is being run, this waits for the next frame. The join inside a
        // running action would also deadlock if the dispatcher held its queue's lock meanwhile.
        PostFromAnotherThread(Note("posted meanwhile"));
    });
    Dispatcher.Invoke(Note("inline"));
    StepFrames(3);
    EXPECT_THAT(Log, ElementsAre("inline", "posted", "beat", "posted meanwhile", "beat", "beat"));
}

TEST_F(DispatcherTest, TimersSurviveBeingDroppedAndCanBeCanceledOrRestarted) {
    Dispatcher.StartTimer(TimeSpan::FromSeconds(1), Note("dropped"));
    Dispatcher.StartTimer(TimeSpan::FromSeconds(1), Note("canceled"))->Cancel();
    const auto timer = Dispatcher.StartTimer(TimeSpan::FromSeconds(1), Note("restarted"));
    // Counts 2 seconds from now in place of the original 1, so the timer is silent at 1.5 and
    // fires by 2.5. Restarting it after it has fired works as well.
    timer->RestartWithTime(2.0f);
    StepSeconds(1.5);
    EXPECT_THAT(Log, ElementsAre("dropped"));
    StepSeconds(1);
    timer->RestartWithTime(1.0f);
    StepSeconds(1.5);
    EXPECT_THAT(Log, ElementsAre("dropped", "restarted", "restarted"));
}

TEST_F(DispatcherTest, DisposingEndsEverything) {
    EngineHeartBeat heartBeat(Dispatcher);
    const auto beats = heartBeat.HeartBeat().Subscribe(Note("beat"));
    StepFrame();
    Dispatcher.StartTimer(TimeSpan::FromSeconds(1), Note("timer"));
    PostFromAnotherThread(Note("queued"));
    // Drops the queued action and the running timer. Later calls are ignored, even on the
    // dispatcher's own thread or through a handle, and new timers and heartbeats come back null.
    Dispatcher.Dispose();
    Dispatcher.Invoke(Note("late"));
    Dispatcher.Handle().Invoke(Note("through a handle"));
    StepSeconds(2);
    EXPECT_THAT(Log, ElementsAre("beat"));
    EXPECT_FALSE(Dispatcher.StartTimer({}, Note("refused")));
    EXPECT_FALSE(Dispatcher.GenerateHeartBeat());
}

TEST_F(DispatcherTest, ManualDispatcherQueuesItsPoolTimersAndBeats) {
    ManualThreadDispatcher manual(false);
    // Timers fire on the pool and only queue their action, so the pool must be idle before the
    // queue is processed.
    const auto advance = [&](double seconds) {
        Clock().AdvanceSeconds(seconds);
        Base::ThreadPool::WaitUntilIdle();
        manual.ProcessQueue();
    };
    const auto timer = manual.StartTimer(TimeSpan::FromSeconds(0.15), Note("timer"));
    manual.StartTimer(TimeSpan::FromSeconds(0.15), Note("canceled"))->Cancel();
    const auto heartBeat = manual.GenerateHeartBeat();
    const auto beats = heartBeat->HeartBeat().Subscribe(Note("beat"));
    advance(0);
    advance(0.1);
    // Two beats have been logged by now. The next step brings the time to 0.2 seconds, past the
    // timer's 0.15, and must add the timer but no third beat.
    heartBeat->Dispose();
    advance(0.1);
    timer->RestartWithTime(1.0f);
    advance(1);
    EXPECT_THAT(Log, ElementsAre("beat", "beat", "timer", "timer"));
}

TEST(SingleThreadDispatcherTest, KeepsOrderThroughFailuresAndRunsNestedActionsAtOnce) {
    std::vector<int> order;
    std::vector<int> expected;
    SingleThreadDispatcher executor(3);
    for (int i = 0; i < 400; i += 2) {
        executor.Invoke([&, i] {
            // Already on the worker thread, this runs at once, so i precedes i + 1. Queued
            // instead, it would come later and could block the worker on its own full queue.
            executor.Invoke([&] { order.push_back(i); });
            order.push_back(i + 1);
            throw std::runtime_error("ignored");
        });
        expected.insert(expected.end(), {i, i + 1});
    }
    executor.Dispose();
    // Ignored because the executor is disposed; if it ran, it would empty the list. The actions
    // accepted before disposal still run to the end.
    executor.Invoke([&] { order.clear(); });
    // The worker writes to order, so it may be read only after this returns.
    executor.WaitToFinish();
    EXPECT_EQ(order, expected);
    EXPECT_EQ(executor.Count(), 0);
}

TEST(SingleThreadDispatcherTest, BlocksAProducerWhileFull) {
    SingleThreadDispatcher executor(1);
    const Base::TaskCompletionSource<> gate;
    executor.Invoke([gate] { gate.GetTask().Wait(); });
    const auto producer = Base::ThreadPool::Run([&] { executor.Invoke([] {}); });
    EXPECT_FALSE(producer.Wait(TimeSpan::FromMilliseconds(30)));
    // The running action keeps its place until it finishes, so with a limit of one the producer
    // has to wait even though nothing else is queued.
    EXPECT_EQ(executor.Count(), 1);
    gate.SetResult();
    producer.Wait();
}

TEST(SingleThreadDispatcherTest, AnActionMayHoldTheLastReferenceToItsDispatcher) {
    const Base::TaskCompletionSource<> letGo;
    const Base::TaskCompletionSource<> behind;
    auto dispatcher = std::make_shared<SingleThreadDispatcher>(2);
    dispatcher->Invoke([dispatcher, letGo] { letGo.GetTask().Wait(TimeSpan::FromSeconds(30)); });
    dispatcher->Invoke([behind] { behind.SetResult(); });
    // Dropped before the gate opens, so the action holds the last reference and the dispatcher is
    // destroyed on its own worker. That thread cannot join itself, and the action behind must
    // still run.
    dispatcher = nullptr;
    letGo.SetResult();
    EXPECT_TRUE(behind.GetTask().Wait(TimeSpan::FromSeconds(30)));
}

}  // namespace
