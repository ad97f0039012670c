#include <gmock/gmock.h>

#include "base/Format.h"
#include "core/jobs/Batcher.h"
#include "core/jobs/ManualHeartBeat.h"
#include "core/jobs/PeriodicJobScheduler.h"
#include "support/base/ManualClock.h"

namespace Korvane::Core::Util {
namespace {

using namespace testing;
using Jobs = std::vector<int>;
using Completion = std::function<void(BatchRetryType)>;

struct BatcherTest : Test {
    /// Without `CompleteAtOnce`, the completions wait in `Pending`.
    void Start(BatcherSettings settings) {
        const auto run = [this](const Jobs& jobs, Completion complete) {
            Sent.push_back(jobs);
            CompleteAtOnce ? complete(*CompleteAtOnce) : Pending.push_back(complete);
        };
        Queue.emplace(Beat, run, std::make_shared<BatcherSettings>(settings));
        Drops = Queue->OnJobDropped.Subscribe([this](const JobDroppedEventArgs<int>& drop) {
            Dropped.push_back(Base::Format("{0} {1}{2}", drop.Job, drop.Cause, drop.CancelReason));
        });
    }

    Testing::ManualClock Clock;
    ManualHeartBeat Beat;
    std::optional<Batcher<int>> Queue;
    std::optional<BatchRetryType> CompleteAtOnce;
    std::vector<Jobs> Sent;
    std::vector<Completion> Pending;
    std::vector<std::string> Dropped;
    Base::Subscription Drops;
};

TEST_F(BatcherTest, AFailingJobRunsOncePlusItsRetriesAndIsDroppedOnce) {
    CompleteAtOnce = BatchRetryType::CountedRetry;
    Start({100, 16, 2, 0, 1});
    Queue->Add({1, 2, 3, 4, 5});
    for (int beat = 0; beat < 5; ++beat) Beat.Pump();
    EXPECT_EQ(Sent, (std::vector<Jobs>{{1, 2}, {3, 4}, {5}, {1, 2}, {3, 4}, {5}}));
    EXPECT_THAT(Dropped, ElementsAre("1 MaxRetriesReached", "2 MaxRetriesReached", "3 MaxRetriesReached",
                                     "4 MaxRetriesReached", "5 MaxRetriesReached"));
}

TEST_F(BatcherTest, SendsByIntervalOrCountOrOnDemand) {
    CompleteAtOnce = BatchRetryType::None;
    Start({100, 16, 3, 5, 0});
    Queue->Add(1);
    Beat.Pump();
    Queue->Add({2, 3});
    Clock.AdvanceSeconds(4.9);
    Beat.Pump();
    EXPECT_EQ(Sent.size(), 1);
    Clock.AdvanceSeconds(0.1);
    Beat.Pump();
    Queue->Add({4, 5, 6});
    Beat.Pump();
    Queue->Pause();
    Queue->Add({7, 8, 9, 10});
    Beat.Pump();
    EXPECT_EQ(Sent.size(), 3);
    Queue->SendBatchImmediately();
    EXPECT_EQ(Sent, (std::vector<Jobs>{{1}, {2, 3}, {4, 5, 6}, {7, 8, 9}, {10}}));
}

TEST_F(BatcherTest, KeepsItsLimitsAndIgnoresRepeatedAndLateCompletions) {
    Start({3, 1, 0, 0, 0});
    const Base::Subscription veto = Queue->OnBeforeBatch.Subscribe([](const JobBatchEventArgs<int>& batch) {
        batch.Jobs[0].IsCanceled = batch.Jobs[0].Job == 2;
        batch.Jobs[0].CancelReason = ": stale";
    });
    Queue->Add({1, 2, 3, 4});
    Beat.Pump();
    Beat.Pump();
    EXPECT_THAT(Dropped, ElementsAre("1 QueueSizeExceeded", "2 Canceled: stale"));
    ASSERT_EQ(Sent, std::vector<Jobs>{{3}});

    Pending[0](BatchRetryType::UncountedRetry);
    Pending[0](BatchRetryType::UncountedRetry);
    Beat.Pump();
    EXPECT_EQ(Sent, (std::vector<Jobs>{{3}, {4}}));
    EXPECT_EQ(Queue->QueuedJobs(), 1);

    Queue.reset();
    Pending[1](BatchRetryType::CountedRetry);
    EXPECT_EQ(Dropped.size(), 2);
}

TEST_F(BatcherTest, OnceDisposedItOnlyReportsWhatWasInFlight) {
    Start({10, 1, 1, 0, 3});
    Queue->Add({1, 2});
    Beat.Pump();
    Queue->Dispose();
    Pending.at(0)(BatchRetryType::CountedRetry);
    Queue->SendBatchImmediately();
    EXPECT_EQ(Sent.size(), 1);
    EXPECT_THAT(Dropped, ElementsAre("1 MaxRetriesReached"));
}

TEST_F(BatcherTest, LosesNothingWhenTheRunnerThrows) {
    const auto run = [this](const Jobs& jobs, std::function<void()> complete) {
        Sent.push_back(jobs);
        if (Sent.size() == 1) throw std::runtime_error("no network");
        complete();
    };
    Queue.emplace(Beat, run, std::make_shared<BatcherSettings>(10, 1, 1, 0, 1));
    Queue->Add({1, 2});
    Beat.Pump();
    Beat.Pump();
    EXPECT_EQ(Sent, (std::vector<Jobs>{{1}, {2}, {1}}));
}

TEST_F(BatcherTest, LosesNothingWhenADropHandlerThrows) {
    Start({3, 1, 10, 0, 0});
    const Base::Subscription failing = Queue->OnJobDropped.Subscribe([] { throw std::runtime_error("disk full"); });
    const Base::Subscription veto =
        Queue->OnBeforeBatch.Subscribe([](const JobBatchEventArgs<int>& batch) { batch.Jobs[0].IsCanceled = true; });

    EXPECT_NO_THROW(Queue->Add({1, 2, 3, 4, 5}));
    EXPECT_EQ(Queue->QueuedJobs(), 3);
    EXPECT_NO_THROW(Beat.Pump());
    ASSERT_EQ(Sent, (std::vector<Jobs>{{4, 5}}));
    EXPECT_NO_THROW(Pending.at(0)(BatchRetryType::CountedRetry));
    EXPECT_THAT(Dropped, ElementsAre("1 QueueSizeExceeded", "2 QueueSizeExceeded", "3 Canceled", "4 MaxRetriesReached",
                                     "5 MaxRetriesReached"));
}

TEST_F(BatcherTest, DrainingEmptiesTheQueueWithoutRunningIt) {
    Start({100, 1, 2, 0, 0});
    Queue->Add({1, 2, 3});
    EXPECT_EQ(Queue->DrainBatches(), (std::vector<Jobs>{{1, 2}, {3}}));
    Queue->Add({4, 5, 6});
    Beat.Pump();
    EXPECT_THAT(Queue->DrainBatches(), IsEmpty()) << "the one batch that may run is in flight";
    EXPECT_EQ(Sent, (std::vector<Jobs>{{4, 5}}));
}

TEST(PeriodicJobScheduler, RunsAfterItsDelayAndThenEveryInterval) {
    Testing::ManualClock clock;
    ManualHeartBeat beat;
    PeriodicJobScheduler scheduler(beat, *PeriodicJobSchedulerSettings::Builder().Build());
    Jobs runs;
    int second = 0;
    const Base::Subscription job = scheduler.OnUpdate.Subscribe([&] {
        runs.push_back(second);
        throw std::runtime_error("a failing job keeps its schedule");
    });

    EXPECT_TRUE(scheduler.Start(Base::TimeSpan::FromSeconds(10)));
    EXPECT_FALSE(scheduler.Start({}));
    for (; second < 300; ++second, clock.AdvanceSeconds(1)) {
        if (second == 140) scheduler.Stop();
        beat.Pump();
    }
    EXPECT_THAT(runs, ElementsAre(10, 70, 130));
    EXPECT_FALSE(scheduler.Stop());
}

}  // namespace
}  // namespace Korvane::Core::Util
