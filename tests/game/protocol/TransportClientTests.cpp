/*
 * Runs SkerrowTransportClient over real loopback sockets, with a LoopbackPeer as the server. What
 * the sockets report waits in a dispatcher until a test processes its queue, and the silence
 * timeouts follow a game clock that the tests move by hand. The fixture turns the client's signals
 * into words in one list, so a test compares what happened, and in which order, by taking that
 * list.
 */
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "base/Exception.h"
#include "game/protocol/LoopbackPeer.h"
#include "game/protocol/client/SkerrowTransportClient.h"
#include "game/protocol/messages/RequestHelper.h"
#include "game/protocol/messages/Response.h"
#include "runtime/tcp/TransportFactory.h"
#include "runtime/threading/ManualThreadDispatcher.h"
#include "support/host/HostFixture.h"

namespace Skerrow {
namespace {

namespace Net = Korvane::Core::Net;
using Network::Socket::Bytes;
using Network::Socket::Protocol::ErrorCode;
using testing::ElementsAre;
using testing::IsEmpty;

/// A ping response, whose text tells one frame from another.
Bytes FrameSaying(const std::string& text) {
    flatbuffers::FlatBufferBuilder builder;
    const auto table = Wire::CreatePingResponseDirect(builder, text.c_str()).Union();
    builder.FinishSizePrefixed(Wire::CreateResponse(builder, Wire::ResponseDataType::PingResponse, table));
    // The length prefix stays on, because the client has to find it in the stream.
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

Bytes Joined(std::initializer_list<Bytes> pieces) {
    Bytes stream;
    for (const Bytes& piece : pieces) stream.insert(stream.end(), piece.begin(), piece.end());
    return stream;
}

/// Real sockets, except that starting a connect to the host "faulty" throws.
struct FaultyTransportFactory : Net::TransportFactoryBase {
    struct Transport : Net::TransportBase {
        using Outcome = Base::Task<Korvane::Core::ErrorHandling::Result<>>;

        Outcome Connect(const std::string& host, int port) override {
            // Thrown by the call itself, before there is a task, unlike a refused connect, which
            // fails through the task that it returned.
            if (host == "faulty") throw Base::Exception("no sockets left");
            return Tcp.Connect(host, port);
        }
        bool Connected() const override { return Tcp.Connected(); }
        bool IsDisposed() const override { return Tcp.IsDisposed(); }
        Base::Task<Net::TransportReadResult> Read(Net::ReadBuffer buffer, int offset, int size) override {
            return Tcp.Read(buffer, offset, size);
        }
        Outcome Write(std::span<const std::uint8_t> bytes) override { return Tcp.Write(bytes); }
        void Dispose() override { Tcp.Dispose(); }

        Net::TcpTransport Tcp;
    };

    std::unique_ptr<Net::TransportBase> CreateTransport() override { return std::make_unique<Transport>(); }
};

// Holds a client, a listening server and a port that refuses. Members are destroyed in reverse
// order, so the owner of the subscriptions goes before the event list that the handlers write to,
// and before the client, which in turn goes before the dispatcher and factory it was given.
class TransportClient : public testing::Test, protected Testing::HostFixture {
protected:
    TransportClient() {
        owner.Follow(client.Connected, [this] { events.push_back("connected"); });
        owner.Follow(client.Disconnected, [this] { events.push_back("disconnected"); });
        owner.Follow(client.ConnectionFailed, [this] { events.push_back("failed"); });
        owner.Follow(client.Lagging, [this](bool isLagging) { events.push_back(isLagging ? "lagging" : "recovered"); });
        // An event without a task tells of a connect that threw before it got under way.
        owner.Follow(client.AttemptConnectionFailed,
                     [this](const auto& event) { events.push_back(event.Task ? "refused" : "not started"); });
        owner.Follow(client.MessageReceived, [this](const Response& response) {
            events.push_back(Wire::ReadText(Wire::OrEmpty(response.Data<Wire::PingResponse>()).message()));
        });
    }

    /// Waits for the sockets in real time; the game's clock stands still.
    static void Await(const std::function<bool()>& condition) {
        // Keeps a test from hanging when an awaited event never comes: it fails with an exception
        // after 20 seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) throw Base::TimeoutException("The socket stayed quiet");
            std::this_thread::yield();
        }
    }

    // Processes the queue until at least this many events are there, then takes the whole list, so
    // surplus events show up in the comparison. With the default of zero the queue is processed
    // once, without waiting.
    std::vector<std::string> TakeEvents(std::size_t count = 0) {
        Await([&] {
            dispatcher.ProcessQueue();
            return events.size() >= count;
        });
        return std::exchange(events, {});
    }

    // Waits until a socket has reported something, but leaves the report in the queue. A test can
    // then act between the report and its delivery.
    void AwaitCompletion() {
        Await([this] { return dispatcher.HasQueuedActions(); });
    }

    bool ConnectTo(const std::vector<std::pair<std::string, int>>& addresses) {
        AvailableServers servers;
        for (const auto& [host, port] : addresses) servers.Add(host, port);
        client.SetAvailableServers(servers);
        return client.Connect();
    }

    void Connect() {
        ASSERT_TRUE(ConnectTo({{Local, server.Port()}}));
        Await([this] { return server.Accept(); });
        ASSERT_THAT(TakeEvents(1), ElementsAre("connected"));
    }

    void StaySilent(double seconds) {
        // The time passes in one jump. The second Tick comes at the same instant and would expose
        // a ping or a lag report that is given twice.
        Clock().AdvanceSeconds(seconds);
        client.Tick();
        client.Tick();
    }

    /// What the server has got before a marker that is sent now.
    Bytes SentSoFar() {
        // The growing number makes each marker unique, so the search cannot find an earlier one.
        // Once the marker has arrived, whatever was sent before it has arrived too.
        const Bytes marker = RequestHelper::CreateAuthenticateRequest("marker", std::to_string(++_markers));
        EXPECT_TRUE(client.SendRequest(marker).IsSuccessful());
        Await([&] { return !std::ranges::search(server.Received(), marker).empty(); });
        const Bytes& all = server.Received();
        // Returns what lies between the end of the last call and this marker. With 80 bytes
        // received, 60 of them the marker, and _seen at 0, that is the first 20, and _seen becomes
        // 80. The braces evaluate from left to right, so the old _seen is used for the start.
        return {all.begin() + std::exchange(_seen, std::ssize(all)), all.end() - std::ssize(marker)};
    }

    static constexpr const char* Local = "127.0.0.1";
    Testing::LoopbackPeer server;
    Testing::LoopbackPeer refusing{false};
    Korvane::Core::Util::ManualThreadDispatcher dispatcher{false};
    FaultyTransportFactory factory;
    ApplicationEventHandler application;
    SkerrowTransportClient client{dispatcher, factory, TransportSettings(), application};
    std::vector<std::string> events;
    Base::Owner owner;

private:
    int _markers = 0;
    std::ptrdiff_t _seen = 0;
};

TEST_F(TransportClient, MovesOnFromServersThatFailAndStopsAtOneThatAnswers) {
    // The fourth address would add another "not started" if the client went on after its success.
    ASSERT_TRUE(ConnectTo({{Local, refusing.Port()}, {"faulty", 1}, {Local, server.Port()}, {"faulty", 1}}));
    // The connect is still under way here, which is too early to send.
    EXPECT_EQ(client.SendRequest({1}).ErrorValue().Code, ErrorCode::TransportStateIncorrect);
    EXPECT_THAT(TakeEvents(3), ElementsAre("refused", "not started", "connected"));

    // A connect that is refused must not turn the later end into a failure to connect.
    EXPECT_FALSE(client.Connect());
    // Quitting ends the connection with "disconnected" alone; a "failed" after it would mean that
    // the refused attempt was still remembered.
    Host().OnQuit.Raise();
    EXPECT_THAT(TakeEvents(), ElementsAre("disconnected"));
}

TEST_F(TransportClient, FailsOnceEveryServerHasBeenTriedAndCanThenConnectAgain) {
    // With no address to try, Connect refuses at once and raises no event, as the exact list below
    // shows.
    EXPECT_FALSE(ConnectTo({}));
    ConnectTo({{Local, refusing.Port()}, {Local, refusing.Port()}});
    EXPECT_THAT(TakeEvents(4), ElementsAre("refused", "refused", "disconnected", "failed"));
    ConnectTo({{"faulty", 1}});
    EXPECT_THAT(TakeEvents(3), ElementsAre("not started", "disconnected", "failed"));
    Connect();
}

TEST_F(TransportClient, FramesArriveInOrderWhereverTheStreamIsSplit) {
    Connect();
    const Bytes stream = Joined({FrameSaying("one"), FrameSaying("two")});
    // Tries each cut inside the stream, also those within a length prefix: a split of 2 leaves
    // half of the first one for the second send.
    for (std::size_t split = 1; split < stream.size(); ++split) {
        server.Send(std::span(stream).first(split));
        // The first part must be read on its own; otherwise both parts could arrive as one chunk
        // and the split would test nothing.
        AwaitCompletion();
        dispatcher.ProcessQueue();
        server.Send(std::span(stream).subspan(split));
        ASSERT_THAT(TakeEvents(2), ElementsAre("one", "two")) << split;
    }

    const std::string largerThanTheBuffer(70'000, 'x');
    server.Send(FrameSaying(largerThanTheBuffer));
    EXPECT_TRUE(TakeEvents(1) == std::vector{largerThanTheBuffer});
}

TEST_F(TransportClient, GarbageAndAFaultyReceiverCostOnlyTheirOwnFrames) {
    Connect();
    // Subscribed after the fixture's handler, which has already noted the text when this one
    // throws.
    owner.Follow(client.MessageReceived, [] { throw Base::Exception("a faulty handler"); });
    // Between the two messages lie an empty frame and one of four bytes that hold no response.
    // Their lengths are right, so the client knows where the next frame starts and can go on.
    server.Send(
        Joined({FrameSaying("before"), {0, 0, 0, 0}, {4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}, FrameSaying("after")}));
    EXPECT_THAT(TakeEvents(2), ElementsAre("before", "after"));
    EXPECT_TRUE(client.IsConnected());
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(TransportClient, ALengthThatNoAnswerCanHaveEndsTheConnectionAtOnce) {
    // Just too long, then negative: neither waits for bytes that would only pile up.
    for (const Bytes& prefix : {Bytes{0x01, 0x00, 0x00, 0x01}, Bytes{0xFF, 0xFF, 0xFF, 0xFF}}) {
        // The first prefix reads 16,777,217, one above the limit, and the second reads -1. The
        // frame behind them arrives in the same send, yet it must not be delivered, since its
        // start can no longer be known.
        Connect();
        server.Send(Joined({FrameSaying("before"), prefix, FrameSaying("after")}));
        EXPECT_THAT(TakeEvents(2), ElementsAre("before", "disconnected"));
    }

    // The longest allowed is awaited.
    Connect();
    server.Send(Bytes{0x00, 0x00, 0x00, 0x01});
    // Without this wait the check could pass before the prefix of 16,777,216 had been read at all.
    AwaitCompletion();
    dispatcher.ProcessQueue();
    EXPECT_TRUE(client.IsConnected());
}

TEST_F(TransportClient, ADropInMidFrameLeavesNothingForTheNextConnection) {
    Connect();
    // Announces 65,536 bytes and sends three. Were these kept, the next connection's first frame
    // would be swallowed as the rest of this one.
    server.Send(Bytes{0x00, 0x00, 0x01, 0x00, 1, 2, 3});
    server.Close();
    EXPECT_THAT(TakeEvents(1), ElementsAre("disconnected"));

    Connect();
    server.Send(FrameSaying("fresh"));
    EXPECT_THAT(TakeEvents(1), ElementsAre("fresh"));
}

TEST_F(TransportClient, WhatAClosedSocketStillReportsDoesNotReachTheNextConnection) {
    Connect();
    server.Send(FrameSaying("stale"));
    AwaitCompletion();
    client.Disconnect();
    // Takes the list directly, because TakeEvents would process the queue. The stale report has to
    // stay there until the next connection is being made.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("disconnected"));

    ConnectTo({{Local, refusing.Port()}});
    // Giving up during a connect counts as a failure to connect, so "failed" follows here but not
    // above.
    client.Disconnect();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("disconnected", "failed"));

    Connect();
    server.Send(FrameSaying("fresh"));
    EXPECT_THAT(TakeEvents(1), ElementsAre("fresh"));
}

TEST_F(TransportClient, AReceiverMayReconnectInTheMiddleOfAChunk) {
    Connect();
    Base::Subscription once = client.MessageReceived.Subscribe([&] {
        // Unsubscribes first, so that the handler disconnects for a single message.
        once.Reset();
        client.Disconnect();
        // The server need not call Accept: the system completes the connect for a listening port.
        // The second frame belongs to the connection that was just closed, so it is dropped.
        client.Connect();
    });
    server.Send(Joined({FrameSaying("last"), FrameSaying("too late")}));
    EXPECT_THAT(TakeEvents(3), ElementsAre("last", "disconnected", "connected"));
}

TEST_F(TransportClient, SilenceBringsOnePingThenLagThenTheEnd) {
    Connect();
    // Five seconds are not yet too long; at 5.5 the ping goes out, and up to 10 neither a second
    // ping nor a lag report follows. The markers that SentSoFar sends do not end the silence,
    // since the server answers none of them.
    StaySilent(5);
    EXPECT_THAT(SentSoFar(), IsEmpty());
    StaySilent(0.5);
    StaySilent(4.5);
    EXPECT_EQ(SentSoFar(), RequestHelper::CreatePingRequest());
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // At 10.5 seconds the client lags. The answer ends that, and "recovered" comes before the
    // message itself.
    StaySilent(0.5);
    server.Send(FrameSaying("pong"));
    EXPECT_THAT(TakeEvents(3), ElementsAre("lagging", "recovered", "pong"));

    // The count started anew with the answer. At exactly 20 seconds the client still just lags;
    // half a second more ends the connection.
    StaySilent(20);
    EXPECT_THAT(TakeEvents(), ElementsAre("lagging"));
    StaySilent(0.5);
    EXPECT_THAT(TakeEvents(), ElementsAre("disconnected"));
    client.Connect();
    // The lag outlasts the disconnect and is taken back when the client connects again.
    EXPECT_THAT(TakeEvents(2), ElementsAre("recovered", "connected"));
}

TEST_F(TransportClient, SilenceDoesNotCountWhileAnySourcePauses) {
    Connect();
    // The server is named twice on purpose: a source that pauses twice still counts as one, so a
    // single unpause releases it.
    for (const void* source : std::initializer_list<const void*>{&server, &server, &factory})
        client.PauseStability(source);
    client.UnpauseStability(&factory);
    StaySilent(100);
    // No Tick sees this time pass. It must not count even so, once the last source lets go.
    Clock().AdvanceSeconds(100);
    client.UnpauseStability(&server);
    StaySilent(4);
    EXPECT_THAT(SentSoFar(), IsEmpty());
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // Has nothing left to release and must not restart the count: 4 seconds before it and 7 after
    // make 11, enough for a lag, while 7 alone would not be.
    client.UnpauseStability(&server);
    StaySilent(7);
    EXPECT_THAT(TakeEvents(), ElementsAre("lagging"));
}

TEST_F(TransportClient, ADisposedClientIsQuietAndRefusesEverything) {
    Connect();
    // Even the end of the open connection raises no event here.
    client.Dispose();
    EXPECT_FALSE(client.Connect());
    EXPECT_EQ(client.SendRequest({1}).ErrorValue().Code, ErrorCode::ClientDisposed);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

}  // namespace
}  // namespace Skerrow
