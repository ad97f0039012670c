/*
 * Checks the task helpers: continuations that run or forward, the lock that queues jobs, combining
 * and limiting tasks, timeouts, engine coroutines and an evicting cache. Most tests hold a task
 * open with a completion source, queue work behind it, then complete it and look at what ran and
 * in which order. Those that need an engine derive from a host fixture with a simulated clock,
 * where pool work must settle before a frame delivers its results to the main thread. TaskUtil is
 * used through static calls, so a test has to finish or cancel what it starts there.
 */
#include <thread>

#include <gmock/gmock.h>

#include "base/ThreadPool.h"
#include "runtime/tasks/AsyncCacheBase.h"
#include "runtime/tasks/EngineTaskUtil.h"
#include "runtime/tasks/TaskLogging.h"
#include "runtime/tasks/TaskTimeouts.h"
#include "runtime/tasks/TaskUtil.h"
#include "runtime/threading/EngineThreadDispatcher.h"
#include "support/host/HostFixture.h"

namespace {

using namespace Base;
using namespace Korvane::Core;
using namespace Korvane::Core::Tasks;
using namespace Korvane::Core::Tasks::KTaskExtensions;
using testing::ElementsAre;
using testing::Pair;

// Builds the exception without throwing it. Each call makes a separate object, so comparing
// pointers tells which error was kept.
std::exception_ptr Error(const char* message) {
    return std::make_exception_ptr(Exception(message));
}

TEST(ContinuationTest, CallbackRunsOnEveryOutcomeAndReportsOnlyItself) {
    EXPECT_TRUE(Callback(CanceledTask<int>(), [](const Task<int>& task) { return task.IsCanceled(); }).Result());
    EXPECT_EQ(MessageOf(Callback(CompletedTask(), [](const Task<>&) { throw Exception("mine"); }).Error()), "mine");

    const TaskCompletionSource<int> inner;
    // The callback's task is unwrapped: the outcome is that of inner, and the fault of the task
    // before it is not passed on.
    const Task<int> followed = Callback(FaultedTask(Error("unseen")), [&](const Task<>&) { return inner.GetTask(); });
    EXPECT_FALSE(followed.IsCompleted());
    inner.SetResult(7);
    EXPECT_EQ(followed.Result(), 7);
    EXPECT_TRUE(SynchronousUnwrap(TaskFromResult(CanceledTask<int>())).IsCanceled());
    // Unlike Callback, this does not unwrap, so the result is the returned task itself.
    EXPECT_EQ(ContinueWithGeneric(followed, [](const Task<int>& task) { return task; }).Result(), followed);
}

TEST(ContinuationTest, ForwardingSkipsTheCallbackAndKeepsTheFirstError) {
    const auto never = [](const Task<>&) { ADD_FAILURE(); };
    const TaskCompletionSource<> twice;
    twice.TrySetExceptions({Error("first"), Error("second")});
    // The source holds two errors, but only the first is forwarded.
    EXPECT_THAT(CallbackOrForwardErrors(twice.GetTask(), never).Errors(), ElementsAre(twice.GetTask().Error()));
    EXPECT_TRUE(CallbackAndForwardErrors(CanceledTask(), never).IsCanceled());

    const TaskCompletionSource<bool> target;
    // A callback that leaves the source alone gets it completed with true. One that sets it first
    // keeps its own value, as the next case shows.
    EXPECT_TRUE(CallbackOrForwardErrors(CompletedTask(), target, [](const Task<>&) {}).Result());
    const TaskCompletionSource<bool> own;
    EXPECT_FALSE(CallbackOrForwardErrors(CompletedTask(), own, [&](const Task<>&) { own.SetResult(false); }).Result());
    EXPECT_THROW(MarshalResults(target, TaskCompletionSource<>().GetTask()), InvalidOperationException);
}

TEST(ContinuationTest, LoggingVariantsLookAtTheResult) {
    using Result = ErrorHandling::Result<>;
    // The task itself succeeds and only its result is an error, so looking at the task's state
    // alone would miss the failure.
    const auto failed = TaskFromResult(Result::Error("no"));
    EXPECT_TRUE(LogIfAnyErrors(failed, nullptr, "text").Result().IsErrorChecked());
    int calls = 0;
    const auto count = [&](const Task<Result>&) { ++calls; };
    EXPECT_FALSE(CallbackOrLogIfUnsuccessful(failed, nullptr, "text", TaskCompletionSource<bool>(), count).Result());
    EXPECT_TRUE(CallbackOrLogIfUnsuccessful(TaskFromResult(Result::Success()), nullptr, "text", count).Result());
    EXPECT_EQ(calls, 1);
}

TEST(TaskLockTest, TellsTheCallerFirstAndGoesOnAfterAFailure) {
    TaskLock lock;
    std::vector<std::string> log;
    const auto job = [&](std::string name) { return [&log, name] { log.push_back(name); }; };
    const TaskCompletionSource<int> first;
    // This continuation runs before the lock starts its next job, which is why "told" comes first.
    // The job it adds goes to the end of the queue, behind "second".
    Callback(lock.Lock([&] { return first.GetTask(); }), [&](const Task<int>&) {
        log.push_back("told");
        lock.Lock(job("third"));
    });
    // The exception reaches only this call's task; the lock moves on to the next job.
    const auto broken = lock.Lock([]() -> Task<> { throw Exception("broken"); });
    lock.Lock(job("second"));
    EXPECT_TRUE(log.empty());
    first.SetResult(1);
    EXPECT_THAT(log, ElementsAre("told", "second", "third"));
    EXPECT_EQ(MessageOf(broken.Error()), "broken");
}

TEST(TaskLockTest, DrainsALongQueueAndExcludesAcrossThreads) {
    TaskLock lock;
    int count = 0;
    const TaskCompletionSource<> gate;
    lock.Lock([&] { return gate.GetTask(); });
    // These jobs finish synchronously once the gate opens. Starting each one from within the
    // previous one would nest 20,000 deep and could exhaust the stack.
    for (int i = 0; i < 20'000; ++i) lock.Lock([&] { ++count; });
    // The counter is a plain int changed on pool threads, so the total is right only if the lock
    // keeps these jobs apart and makes each see the last one's write.
    for (int i = 0; i < 500; ++i) lock.Lock([&] { return ThreadPool::Run([&] { ++count; }); });
    gate.SetResult();
    EXPECT_EQ(lock.Lock([&] { return TaskFromResult(count); }).Result(), 20'500);
}

TEST(TaskUtilTest, CombinesTasks) {
    const TaskCompletionSource<int> late;
    const auto faulted = FaultedTask<int>(Error("bad"));
    using Tasks = std::vector<Task<int>>;
    // A faulted task counts as finished: WhenAny succeeds and hands over that task rather than
    // failing itself.
    EXPECT_EQ(TaskUtil::WhenAny(Tasks{late.GetTask(), faulted}).Result(), faulted);
    EXPECT_THROW(TaskUtil::WhenAny(Tasks{}), ArgumentException);
    // Faults win over a cancellation, and a task listed twice contributes its error twice. Without
    // any fault, one cancellation cancels the whole.
    EXPECT_EQ(TaskUtil::WhenAll(Tasks{faulted, CanceledTask<int>(), faulted}).Errors().size(), 2u);
    EXPECT_TRUE(TaskUtil::WhenAll(Tasks{TaskFromResult(1), CanceledTask<int>()}).IsCanceled());
    const auto all = TaskUtil::WhenAll(Tasks{late.GetTask(), TaskFromResult(2)});
    late.SetResult(1);
    // Results keep the order of the input, not that of completion: the first entry finished last.
    EXPECT_THAT(all.Result(), ElementsAre(1, 2));
}

TEST(TaskUtilTest, RunsExclusivelyByIdUpToTheLimit) {
    const TaskCompletionSource<> gate;
    const auto waitForGate = [&] { return gate.GetTask(); };
    // Takes every allowed id with a job that waits. A further id is then refused, while known ids
    // such as "0" can still queue more.
    for (int id = 0; id < TaskUtil::MaxExclusiveTasks; ++id) TaskUtil::RunExclusively(waitForGate, std::to_string(id));
    EXPECT_EQ(MessageOf(TaskUtil::RunExclusively(waitForGate, "new").Error()),
              "Too many exclusive tasks are created 256");
    const auto broken = TaskUtil::RunExclusively([]() -> Task<> { throw Exception("broken"); }, "0");
    const auto behind = TaskUtil::RunExclusively([] { return TaskFromResult(5); }, "0");
    EXPECT_FALSE(behind.IsCompleted());
    // Opening the gate frees the ids, so "new" is accepted below. Leaving it shut would keep them
    // occupied for later tests in the same process.
    gate.SetResult();
    EXPECT_TRUE(broken.IsFaulted());
    EXPECT_TRUE(behind.IsSucceeded());
    EXPECT_TRUE(TaskUtil::RunExclusively(waitForGate, "new").IsSucceeded());
}

struct EngineTaskTest : testing::Test, Testing::HostFixture {
    // Records one entry per callback, true for a timeout, so the length of TimedOut also shows
    // whether a callback ran twice.
    Task<> Watch(const Task<>& task, double seconds, const CancellationToken& force = {}) {
        const auto note = [this](const Task<>&, bool timedOut) { TimedOut.push_back(timedOut); };
        return CallbackWithTimeout(task, note, TimeSpan::FromSeconds(seconds), &Dispatcher, force);
    }

    void Pass(double seconds) {
        Clock().AdvanceSeconds(seconds);
        ThreadPool::WaitUntilIdle();
        StepFrame(0);
    }

    EngineUtil::EngineThreadDispatcher Dispatcher;
    std::vector<bool> TimedOut;
};

TEST_F(EngineTaskTest, DelayWithoutADispatcherEndsInTheExistingOnesFrame) {
    // Started on a pool thread and without a dispatcher, the delay finds the fixture's own. It
    // therefore completes in a frame and not as soon as its timer fires.
    const Task<> delay = ThreadPool::Run([] { return TaskUtil::Delay(TimeSpan::FromSeconds(1), nullptr); }).Result();
    Clock().AdvanceSeconds(1);
    ThreadPool::WaitUntilIdle();
    EXPECT_FALSE(delay.IsCompleted());
    StepFrame();
    EXPECT_TRUE(delay.IsSucceeded());
    // On the main thread an empty delay has nothing to wait for and is complete on return.
    EXPECT_TRUE(TaskUtil::Delay({}, &Dispatcher).IsSucceeded());
}

TEST_F(EngineTaskTest, TimeoutCallsBackOnce) {
    const TaskCompletionSource<> slow, quick;
    const Task<> slowWatch = Watch(slow.GetTask(), 5);
    const Task<> quickWatch = Watch(quick.GetTask(), 5);
    const auto limited = Timeout(slow.GetTask(), TimeSpan::FromSeconds(5), &Dispatcher);
    quick.SetException(Error("bad"));
    Pass(4.9);
    EXPECT_THAT(TimedOut, ElementsAre(false));
    Pass(0.1);
    // Finishing after the limit must not call back again. The watch is already canceled at that
    // point, whereas the quick one took over its task's fault.
    slow.SetResult();
    EXPECT_THAT(TimedOut, ElementsAre(false, true));
    EXPECT_TRUE(slowWatch.IsCanceled());
    EXPECT_TRUE(quickWatch.IsFaulted());
    EXPECT_TRUE(limited.IsCanceled());
}

TEST_F(EngineTaskTest, ForcedTimeoutLosesToAFinishedTaskAndNeedsALimit) {
    const CancellationSource force;
    const TaskCompletionSource<> never;
    Watch(never.GetTask(), 5, force.Token());
    // Zero seconds means no limit, and such a watch ignores the forced timeout too. That is why
    // three watches leave only two entries.
    Watch(never.GetTask(), 0, force.Token());
    force.Cancel();
    // The token is already canceled here, but a finished task takes precedence and reports false.
    Watch(CompletedTask(), 5, force.Token());
    Pass(10);
    EXPECT_THAT(TimedOut, ElementsAre(true, false));
}

// Counts a step on each resumption and throws on reaching failAt; -1 is never reached, so that
// routine runs until it is canceled.
Engine::Routine CountFrames(int* steps, int failAt) {
    while (++*steps != failAt) co_await Engine::NextFrame();
    throw Exception("step failed");
}

TEST_F(EngineTaskTest, RoutinesFailCancelAndGiveUpTheirPlace) {
    int steps = 0;
    // The routine runs to its first wait at once, which is step 1. The frame brings step 2 and the
    // explicit pump step 3, where it throws.
    const Task<> failing = EngineTaskUtil::RunEngineCoroutine(CountFrames(&steps, 3));
    StepFrame();
    TaskUtil::PumpEngineCoroutines();
    EXPECT_EQ(MessageOf(failing.Error()), "step failed");

    const CancellationSource cancel;
    const auto run = [&] { return EngineTaskUtil::RunEngineCoroutine(CountFrames(&steps, -1), cancel.Token()); };
    const Task<> first = run();
    // Starts at 1 because the first routine already holds a place. The failed one no longer
    // counts, so exactly the maximum fits.
    for (int i = 1; i < EngineTaskUtil::MaxEngineCoroutines; ++i) run();
    EXPECT_EQ(MessageOf(run().Error()), "Too many Engine coroutines are created.");
    cancel.Cancel();
    EXPECT_TRUE(first.IsCanceled());
    // Canceled routines must not be resumed, so the reset counter has to stay at zero.
    steps = 0;
    StepFrames(2);
    EXPECT_EQ(steps, 0);

    const auto waiting = TaskUtil::ToEngineCoroutine(TaskCompletionSource<>().GetTask(), TimeSpan::Zero());
    // Even with no time to wait, the routine gives up only when the next frame resumes it.
    EXPECT_TRUE(waiting.value().IsRunning());
    StepFrame();
    EXPECT_FALSE(waiting->IsRunning());
}

TEST_F(EngineTaskTest, AWaitForATaskEndsOnTimeWhenTheWallClockIsSetBack) {
    const auto waiting = TaskUtil::ToEngineCoroutine(TaskCompletionSource<>().GetTask(), TimeSpan::FromSeconds(1));
    Clock().MoveWallClock(-TimeSpan::FromHours(1));
    // The limit is 1 second of elapsed time: still running at 0.9, ended at 1.1. Measured by the
    // wall clock, it would last another hour.
    StepSeconds(0.9);
    EXPECT_TRUE(waiting.value().IsRunning());
    StepSeconds(0.2);
    EXPECT_FALSE(waiting->IsRunning());
}

/// The source has ten times each positive key, and a larger value is newer.
struct TensCache : AsyncCacheBase<int, int> {
    using AsyncCacheBase::AsyncCacheBase;

    Task<Option> Fetch(const int& key) override { return TaskFromResult(key > 0 ? Option::Some(key * 10) : Option()); }
    Task<Values> Fetch(const Keys& keys) override {
        Values values;
        for (const int key : keys) values[key] = key * 10;
        // Keeps the last set of keys asked for, which shows what the cache did not already hold.
        Asked = keys;
        return TaskFromResult(values);
    }
    bool IsNewer(const int& cached, const int& other) const override { return other > cached; }

    Keys Asked;
};

TEST(AsyncCacheTest, EvictsTheLeastRecentlyUsedAndFetchesWhatIsMissing) {
    const auto cache = std::make_shared<TensCache>(2);
    cache->Update(1, 99);
    EXPECT_EQ(cache->Get(2).Result().Value(), 20);
    // The value 5 is refused because 99 counts as newer, but the attempt still marks key 1 as
    // used. Key 2 is then the oldest and is the one that key 3 pushes out.
    EXPECT_FALSE(cache->Update(1, 5));
    EXPECT_TRUE(cache->Get(-1).Result().IsEmpty());
    cache->Update(3, 30);
    EXPECT_TRUE(cache->GetDirect(2).IsEmpty());
    // All three values are returned although only two fit. Key 1 still has 99 and not the source's
    // 10, so it came from the cache and only 4 and 5 were fetched.
    EXPECT_THAT(cache->Get(TensCache::Keys{1, 4, 5}).Result(), ElementsAre(Pair(1, 99), Pair(4, 40), Pair(5, 50)));
    EXPECT_THAT(cache->Asked, ElementsAre(4, 5));
    cache->Evict(4);
    EXPECT_EQ(cache->Count(), 1);
}

Engine::Routine CountFrames(int* frames) {
    for (; *frames < 2; ++*frames) co_await Engine::NextFrame();
}

// A plain test rather than one on the fixture, because no engine may exist for the first checks.
// Finding none must not be remembered, or the engine created below would go unnoticed.
TEST(TaskUtilTest, WithoutAnEngineNothingIsHandedOffAndALaterOneIsStillFound) {
    int frames = 0;
    EXPECT_FALSE(TaskUtil::RunEngineCoroutine(CountFrames(&frames)));
    EXPECT_FALSE(TaskUtil::ToEngineCoroutine(CompletedTask()));
    EXPECT_TRUE(TaskUtil::Delay(TimeSpan::Zero(), nullptr).IsSucceeded());

    Testing::HostFixture engine;
    const EngineUtil::EngineThreadDispatcher mainThread;
    std::optional<Task<>> delay;
    // Joining before the checks makes the write to delay visible here. The delay was asked for off
    // the main thread, so even a zero one waits for a frame.
    std::thread([&] { delay = TaskUtil::Delay(TimeSpan::Zero(), nullptr); }).join();
    EXPECT_FALSE(delay->IsCompleted());
    engine.StepFrame();
    EXPECT_TRUE(delay->IsSucceeded());
}

TEST_F(EngineTaskTest, EveryHandOffFindsItsOperationByName) {
    int frames = 0;
    const Task<> pumped = TaskUtil::RunEngineCoroutine(CountFrames(&frames)).value();
    TaskUtil::PumpEngineCoroutines();
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(TaskUtil::ToEngineCoroutine(pumped));
    EXPECT_TRUE(TaskUtil::ToEngineCoroutineInternal(pumped));
    TaskUtil::Cleanup();
    StepFrames(3);
    // Without the cleanup the routine would have gone on to 2 during these frames.
    EXPECT_EQ(frames, 1);
}

}  // namespace
