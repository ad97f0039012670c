/*
 * Checks two behaviours of MainScreenData without a scene: actions that wait for a fitting state,
 * and a lock that runs out. The first test writes events and actions to one log, so their relative
 * order is what it asserts. The second moves time by hand, with the clock set up before the data.
 */
#include <gmock/gmock.h>

#include "support/base/ManualClock.h"
#include "ui/meta/state/MainScreenData.h"

namespace Skerrow::Game::Views {
namespace {

using enum MainScreenState;
using Base::TimeSpan;
using testing::ElementsAre;

TEST(MainScreenDataTest, QueuedActionsRunLastFirstAfterTheEventUnlessWithdrawnOrOrphaned) {
    MainScreenData data;
    Base::Owner owner;
    Base::Owner gone;
    std::vector<std::string> log;
    const auto queue = [&](const Base::Owner& by, const char* tag, std::string name) {
        data.PerformOnContext(
            by, tag, [](MainScreenState state) { return state == Default; }, [&log, name] { log.push_back(name); });
    };

    // The data starts in Default, so this one runs without waiting.
    queue(owner, "show", "at once");
    data.SetState(AttackRaid);
    owner.Follow(data.MainScreenStateChange, [&] { log.push_back("event"); });
    queue(gone, "show", "orphan");
    queue(owner, "other", "first");
    queue(owner, "show", "withdrawn");
    queue(owner, "show", "last");
    // One call withdraws one action, the oldest under that owner and tag: "withdrawn" goes, while
    // "last" stays although it shares both.
    data.CancelActionOnContext(owner, "show");
    gone.CutTies();

    // Repeating AttackRaid raises no event. Map and Default raise one each, then both waiting
    // actions run; the second Default finds none left.
    for (const MainScreenState state : {AttackRaid, Map, Default, Map, Default}) data.SetState(state);
    EXPECT_THAT(log, ElementsAre("at once", "event", "event", "last", "first", "event", "event"));
}

TEST(MainScreenDataTest, TheLockLapsesAfterThreeSecondsOrWithTheConnection) {
    Testing::ManualClock clock;
    MainScreenData data;

    data.PerformLock(MainScreenLock::MatchMaking);
    // Exactly 3 s still holds the lock; one millisecond more ends it.
    clock.Advance(TimeSpan::FromSeconds(3));
    EXPECT_EQ(data.Lock(), MainScreenLock::MatchMaking);
    clock.Advance(TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(data.Lock(), MainScreenLock::None);

    // Setting the wall clock back an hour neither holds the lock up nor lets it go early.
    data.PerformLock(MainScreenLock::MatchMaking);
    clock.MoveWallClock(-TimeSpan::FromHours(1));
    clock.Advance(TimeSpan::FromSeconds(2));
    EXPECT_EQ(data.Lock(), MainScreenLock::MatchMaking);
    clock.Advance(TimeSpan::FromSeconds(2));
    EXPECT_EQ(data.Lock(), MainScreenLock::None);

    data.PerformLock(MainScreenLock::AttackRaid);
    data.OnConnectionStateChange({.State = ConnectionState::Connected});
    EXPECT_EQ(data.Lock(), MainScreenLock::AttackRaid);
    data.OnConnectionStateChange({.State = ConnectionState::Connecting});
    EXPECT_EQ(data.Lock(), MainScreenLock::None);
}

}  // namespace

}  // namespace Skerrow::Game::Views
