/*
 * Checks that an Event stays sound when handlers come, go, throw, raise again or destroy it during
 * a raise, and that an Owner's ties end when they should. Handlers leave their mark in a string,
 * list or counter, whose final value shows which of them ran and in what order. A subscription
 * lives no longer than the Subscription or Owner that holds it, so tests end one by resetting,
 * replacing or destroying the holder.
 */
#include <thread>

#include <gmock/gmock.h>

#include "base/Exception.h"
#include "base/Owner.h"

namespace Base {
namespace {

TEST(Event, HandlersAddedInMidRaiseWaitAndThoseRemovedAreSkipped) {
    Event<> event;
    std::string calls;
    Subscription added, removed, self;
    self = event.Subscribe([&] {
        // The handler ends its own subscription and goes on using its captures, so the event must
        // keep a running handler alive until it returns.
        self.Reset();
        removed.Reset();
        added = event.Subscribe([&] { calls += "c"; });
        calls += "a";
    });
    removed = event.Subscribe([&] { calls += "x"; });
    const Subscription last = event.Subscribe([&] { calls += "b"; });

    event.Raise();
    EXPECT_EQ(calls, "ab");
    event.Raise();
    EXPECT_EQ(calls, "abbc");
}

TEST(Event, AHandlerMayRaiseAgain) {
    Event<int> event;
    std::vector<int> seen;
    Owner owner;
    owner.Follow(event, [&](int depth) {
        // Raise(0) leads to 1 and that to 2 before the second handler has its turn, so the
        // innermost depth is recorded first.
        if (depth < 2) event.Raise(depth + 1);
    });
    owner.Follow(event, [&](int depth) { seen.push_back(depth); });
    event.Raise(0);
    EXPECT_THAT(seen, testing::ElementsAre(2, 1, 0));
}

TEST(Event, AHandlerMayDestroyItsOwnerAndTheEvent) {
    auto event = std::make_unique<Event<std::string>>();
    auto owner = std::make_unique<Owner>();
    std::string calls;
    // Forty characters are too many for the string's inner buffer in common libraries, so using a
    // destroyed capture would touch freed memory. The raise still reaches `survivor`, although the
    // event is gone by then.
    owner->Follow(*event, [&, suffix = std::string(40, '!')](const std::string& text) {
        owner.reset();
        event.reset();
        calls += text + suffix.front();
    });
    owner->Follow(*event, [&] { calls += "x"; });
    const Subscription survivor = event->Subscribe([&](std::string text) { calls += text; });

    event->Raise("a");
    EXPECT_EQ(calls, "a!a");
    EXPECT_FALSE(survivor);
}

TEST(Event, AssigningOverASubscriptionEndsIt) {
    Event<> first, second;
    Subscription subscription = first.Subscribe([] {});
    subscription = second.Subscribe([] {});
    EXPECT_FALSE(first.HasHandlers());
    EXPECT_TRUE(second.HasHandlers());
}

TEST(Event, AnExceptionStopsARaiseButNotASafeOne) {
    Event<> event;
    int reached = 0;
    Owner owner;
    owner.Follow(event, [] { throw std::runtime_error("fault"); });
    owner.Follow(event, [&] { ++reached; });

    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(reached, 0);
    event.RaiseSafely();
    EXPECT_EQ(reached, 1);
}

// Global because the log function below captures nothing.
std::vector<std::string> droppedErrors;

TEST(Event, ASafeRaiseLogsWhatItDropsOnce) {
    droppedErrors.clear();
    SetDroppedErrorLog([](std::exception_ptr error) { droppedErrors.push_back(Describe(error)); });
    Event<> outer;
    Event<> inner;
    Owner owner;
    owner.Follow(inner, [] { throw std::runtime_error("inner"); });
    owner.Follow(outer, [&] { inner.RaiseSafely(); });
    owner.Follow(outer, [&] { inner.Raise(); });
    owner.Follow(outer, [] { throw ArgumentException("outer"); });

    outer.RaiseSafely();
    // Ends the logging before the checks, so that later tests do not add to the list.
    SetDroppedErrorLog(nullptr);
    // The first inner fault is dropped inside, the second passes through the plain raise and is dropped outside.
    EXPECT_THAT(droppedErrors,
                testing::ElementsAre("runtime_error: inner", "runtime_error: inner", "ArgumentException: outer"));
}

TEST(Event, SubscribingFromOtherThreadsLosesNoHandler) {
    Event<> event;
    std::atomic<int> calls = 0;
    std::array<Owner, 4> owners;
    {
        std::vector<std::jthread> threads;
        for (Owner& owner : owners) {
            threads.emplace_back([&] {
                for (int i = 0; i < 50; ++i) {
                    // Lasts for one pass only, so handlers are removed while other threads add and
                    // raise. Only the followed ones remain: 4 owners with 50 each make 200.
                    const Subscription brief = event.Subscribe([&] { ++calls; });
                    owner.Follow(event, [&] { ++calls; });
                    event.Raise();
                }
            });
        }
    }
    // The block above has joined its threads, so no late call can disturb the count.
    calls = 0;
    event.Raise();
    EXPECT_EQ(calls, 200);
}

TEST(Owner, CuttingTiesEndsEarlierOnesOnly) {
    Event<int> event;
    int sum = 0;
    const auto add = [&](int amount) { sum += amount; };
    auto owner = std::make_unique<Owner>();
    owner->Follow(event, add);
    auto before = owner->Guard(add);
    owner->CutTies();
    auto after = owner->Guard(add);

    // The amounts differ so that the sum tells which calls got through: only the 100, guarded
    // after the cut and called while the owner lived.
    event.Raise(1);
    before(10);
    after(100);
    owner.reset();
    after(1000);
    EXPECT_EQ(sum, 100);
}

}  // namespace
}  // namespace Base
