/*
 * Checks how connection state is learned from periodic reachability readings, from a TCP probe and
 * from ordinary web requests, and how IPv4 support is judged from network interfaces. Time is
 * simulated: a test sets the reading or the server's reply, moves the clock and compares the
 * events or flags that follow. Event subscriptions append words to one log, so a single string
 * comparison covers both which events came and their order.
 */
#include <gmock/gmock.h>

#include "base/ThreadPool.h"
#include "runtime/net/NetStatus.h"
#include "runtime/net/NetUtils.h"
#include "runtime/net/ReachabilityNetStatus.h"
#include "support/runtime/EchoServer.h"
#include "support/runtime/ServiceStack.h"

namespace {

using namespace Korvane::Core::Net;
using Base::TimeSpan;
using Engine::Reachability;
using testing::ElementsAre;

struct NetStatusTest : testing::Test, Testing::ServiceFixture, Base::Owner {
    void Pass(double seconds) {
        // Moving the clock releases due timers, waiting lets the pool finish what they started,
        // and the zero-length frame then runs what was handed to the main thread.
        Clock().AdvanceSeconds(seconds);
        Base::ThreadPool::WaitUntilIdle();
        StepFrame(0);
    }

    void Note(const Base::Event<>& event, std::string name) {
        Follow(event, [this, name] { Log += name + " "; });
    }

    // Status reads this through its callback, so an assignment decides what the next check sees.
    Reachability Reading = Reachability::ViaLocalNetwork;
    ReachabilityNetStatus Status{[this] { return Reading; }, NetSettings(), Stack->Dispatcher};
    std::string Log;
};

TEST_F(NetStatusTest, EachReadingRaisesItsEventsInOrder) {
    Note(Status.ConnectionUpdated, "updated");
    Note(Status.FirstCheckPerformed, "first");
    Note(Status.WentOnline, "online");
    Note(Status.WentOffline, "offline");
    Note(Status.StatusChanged, "changed");
    Note(Status.GainedLocalAreaNet, "local");
    Note(Status.LostReachability, "lost");
    Status.StartPeriodicCheck();
    Pass(10);
    Reading = Reachability::NotReachable;
    Pass(10);
    // The second update stands alone because a reading that changes nothing raises no other event.
    EXPECT_EQ(Log, "updated first online changed local updated updated offline changed lost ");
}

TEST_F(NetStatusTest, StoppingAndStartingWithinTheDelayKeepsOneLoop) {
    Status.StartPeriodicCheck();
    Pass(5);
    Status.StopPeriodicCheck();
    Status.StartPeriodicCheck();
    Note(Status.ConnectionUpdated, "check");
    for (int i = 0; i < 4; ++i) Pass(5);
    Status.Dispose();
    Pass(10);
    // Checks are ten seconds apart, so 20 seconds bring two. A surviving first loop would have
    // logged its own checks as well.
    EXPECT_EQ(Log, "check check ");
}

TEST_F(NetStatusTest, RunWhenOnlineSaysWhetherItWasInTime) {
    std::vector<bool> answers;
    const auto note = [&](bool online) { answers.push_back(online); };
    Status.RunWhenOnline(note, TimeSpan::FromSeconds(5));
    Status.RunWhenOnline(note, TimeSpan::FromSeconds(8));
    // At 6 seconds the 5-second wait has been answered with false, while the 8-second one can
    // still get true. Running on to 12 seconds shows that no second answer follows.
    Pass(6);
    Status.StartPeriodicCheck();
    Pass(6);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(NetStatusTest, TheProbeFindsOnlyALivePort) {
    for (const int port : {Server.Port(), Testing::EchoServer::ClosedPort()}) {
        NetStatus probing(Stack->WebClient, Stack->Dispatcher,
                          {.ActiveCheckUrl = "127.0.0.1", .ActiveCheckPort = port});
        probing.StartPeriodicCheck();
        Await(probing.WaitForFirstCheck());
        EXPECT_EQ(probing.IsOnline(), port == Server.Port());
    }
}

TEST_F(NetStatusTest, LearnsFromRequests) {
    NetStatus watching(Stack->WebClient, Stack->Dispatcher, NetSettings());
    const auto send = [&] { return Stack->WebClient.CreateRequest(WebMethod::Get, Server.Url())->Send(); };
    Server.Always({.Status = 500});
    // The request stays in flight while the clock moves 8 seconds, which makes it count as slow.
    // Even its status 500 proves that the network is up.
    const auto slow = send();
    EXPECT_FALSE(watching.IsLagging());
    Clock().MoveWallClock(-TimeSpan::FromHours(1));  // Which must not hide the lag.
    Clock().AdvanceSeconds(8);
    Await(slow);
    EXPECT_TRUE(watching.IsOnline());
    EXPECT_TRUE(watching.IsLagging());

    Host().SetReachability(Reachability::NotReachable);
    Await(send());
    EXPECT_FALSE(watching.IsOnline());
    EXPECT_FALSE(watching.IsLagging());
}

TEST(NetUtilsTest, TellsTheFamiliesApart) {
    EXPECT_TRUE(NetUtils::IsIPv4Address("10.0.0.1"));
    EXPECT_FALSE(NetUtils::IsIPv4Address("::1"));
    EXPECT_FALSE(NetUtils::IsIPv4Address("example"));

    using Engine::NetworkInterface;
    const NetworkInterface loopback{.IsUp = true, .IsLoopback = true, .Addresses = {{.IsIPv4 = true}}};
    const NetworkInterface both{.IsUp = true, .IsEthernet = true, .Addresses = {{.IsIPv4 = true}, {}}};
    const NetworkInterface onlyIPv6{.IsUp = true, .IsEthernet = true, .Addresses = {{}}};
    const NetworkInterface idle{.IsUp = true, .IsEthernet = true, .Addresses = {{.IsLinkLocal = true}}};
    // Loopback and link-local-only interfaces are passed over. At least one other must remain, and
    // each of those needs an IPv4 address, so onlyIPv6 spoils the answer even beside both.
    const std::pair<NetUtils::Interfaces, bool> cases[] = {
        {{loopback}, false}, {{loopback, both, idle}, true}, {{both, onlyIPv6}, false}};
    for (const auto& [interfaces, available] : cases) {
        EXPECT_EQ(NetUtils::IsIPv4Available(interfaces), available);
        EXPECT_EQ(NetUtils::IsIPv4AvailableForAndroid(interfaces), available);
    }
    EXPECT_THAT(NetworkInterface::List(), testing::Contains(testing::Field(&NetworkInterface::IsLoopback, true)));
}

}  // namespace
