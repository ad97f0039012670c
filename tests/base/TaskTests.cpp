/*
 * Checks that a task completes once, hands on its result or fault and runs each continuation once,
 * and that the pool runs work and delays. A completion source decides the outcome, and the tasks
 * taken from it show it. Tests that post work call WaitUntilIdle() before they read what it
 * changed, and a manual clock lets hours pass without waiting.
 */
#include <thread>

#include <gmock/gmock.h>

#include "base/Exception.h"
#include "base/ThreadPool.h"
#include "support/base/ManualClock.h"

namespace Base {
namespace {

TEST(Task, ContinuationsRunOnceInOrderAndSurviveEachOthersFaults) {
    TaskCompletionSource<int> source;
    const Task<int> task = source.GetTask();
    std::vector<int> seen;
    task.OnComplete([&](const Task<int>& done) { seen.push_back(done.Result()); });
    task.OnComplete([](const Task<int>&) { throw std::runtime_error("fault"); });
    task.OnComplete([&](const Task<int>& done) { seen.push_back(done.Result() + 1); });
    EXPECT_TRUE(seen.empty());

    source.SetResult(5);
    EXPECT_FALSE(source.TrySetResult(9));
    EXPECT_THROW(source.SetCanceled(), InvalidOperationException);
    // Added after completion, this one has to run at once, as nothing later would trigger it.
    task.OnComplete([&](const Task<int>& done) { seen.push_back(done.Result() + 2); });
    EXPECT_THAT(seen, testing::ElementsAre(5, 6, 7));
}

TEST(Task, FailuresComeOutOfResult) {
    TaskCompletionSource<int> source;
    source.TrySetExceptions(
        {std::make_exception_ptr(TimeoutException("late")), std::make_exception_ptr(FormatException("odd"))});
    // Of several errors Result() throws the first; the others are reached through Errors().
    EXPECT_THROW(source.GetTask().Result(), TimeoutException);
    EXPECT_EQ(Describe(source.GetTask().Errors().at(1)), "FormatException: odd");
    EXPECT_THROW(CanceledTask<int>().Result(), OperationCanceledException);
    EXPECT_FALSE(TaskCompletionSource<>().GetTask().Wait(TimeSpan::Zero()));
}

TEST(Task, KeepsItsIdentityAndResultThroughAPlainHandle) {
    const Task<int> inner = TaskFromResult(3);
    const Task<> plain = TaskFromResult(inner);
    EXPECT_FALSE(plain.As<int>());
    EXPECT_EQ(plain.As<Task<int>>().value().Result(), inner);
    // Tasks are equal when they are the same task, not when their results are.
    EXPECT_NE(inner, TaskFromResult(3));
}

TEST(Task, AContinuationThatRacesCompletionRunsExactlyOnce) {
    constexpr int rounds = 500;
    std::atomic<int> sum = 0;
    for (int i = 0; i < rounds; ++i) {
        const TaskCompletionSource<std::vector<int>> source;
        // Both posts try to complete the same source and one of them wins. Either gives a first
        // element of 1, so the sum equals the rounds if no continuation is lost or run twice.
        ThreadPool::Post([source] { source.TrySetResult(1, 1); });
        ThreadPool::Post([source] { source.TrySetResult(1, 1); });
        source.GetTask().OnComplete([&](const auto& done) { sum += done.Result().at(0); });
    }
    // Also keeps `sum` alive for the continuations, which hold a reference to it.
    ThreadPool::WaitUntilIdle();
    EXPECT_EQ(sum, rounds);
}

TEST(ThreadPool, RunGivesTheResultOrTheFault) {
    EXPECT_NE(ThreadPool::Run([] { return std::this_thread::get_id(); }).Result(), std::this_thread::get_id());
    EXPECT_THROW(ThreadPool::Run([] { throw OverflowException("big"); }).Result(), OverflowException);
}

TEST(ThreadPool, DelaysFollowTheClockAndCanBeCanceled) {
    Testing::ManualClock clock;
    const CancellationSource cancellation;
    const Task<> hour = ThreadPool::Delay(TimeSpan::FromHours(1), cancellation.Token());
    const Task<> day = ThreadPool::Delay(TimeSpan::FromDays(1), cancellation.Token());

    // One second short of the hour, so a delay that ends early is noticed.
    clock.AdvanceSeconds(3599);
    ThreadPool::WaitUntilIdle();
    EXPECT_FALSE(hour.IsCompleted());
    clock.AdvanceSeconds(1);
    ThreadPool::WaitUntilIdle();
    // Comes after the hour has passed, so it must cancel the day and leave the finished task
    // succeeded.
    cancellation.Cancel();
    EXPECT_TRUE(hour.IsSucceeded());
    EXPECT_TRUE(day.IsCanceled());
    // A canceled token wins even over a delay of zero.
    EXPECT_TRUE(ThreadPool::Delay(TimeSpan::Zero(), cancellation.Token()).IsCanceled());
}

TEST(ThreadPool, DelaysEndOnTheSystemClockToo) {
    // The 30 seconds are only an upper bound for a slow machine.
    EXPECT_TRUE(ThreadPool::Delay(TimeSpan::FromMilliseconds(1)).Wait(TimeSpan::FromSeconds(30)));
}

}  // namespace
}  // namespace Base
