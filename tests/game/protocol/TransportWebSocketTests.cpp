/*
 * Runs TransportWebSocket on a fake socket and writes both sides into one log: what the transport
 * asks of the socket and what it reports to its users. The fixture is itself the socket factory
 * and keeps a pointer to the socket it made. The tests play the remote end by raising that
 * socket's signals by hand, then compare the log in order.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/Format.h"
#include "game/protocol/transport/TransportWebSocket.h"
#include "runtime/threading/ManualThreadDispatcher.h"

namespace Skerrow::Network::Socket::Protocol {
namespace {

namespace WebSocket = Korvane::Core::WebSocket;
using testing::ElementsAre;

/// Notes what it is asked to do.
struct FakeSocket : WebSocket::WebSocketBase {
    explicit FakeSocket(std::vector<std::string>& log) : Log(log) {}

    void Connect(const std::string& url, const std::vector<std::string>&) override { Log.push_back(url); }
    void Send(const std::string& data) override { Log.push_back("text " + data); }
    void Send(const Bytes& data) override { Log.push_back("bytes " + Base::Join(",", data)); }
    void Close(std::uint16_t code, const std::string&) override { Log.push_back(Base::Format("close {0}", code)); }
    WebSocket::ReadyState ReadyState() const override { return State; }

    void Open() {
        // Set before the signal, so that a handler that asks for the state finds the socket open.
        State = WebSocket::ReadyState::Open;
        OnOpen.Raise({});
    }

    std::vector<std::string>& Log;
    WebSocket::ReadyState State = WebSocket::ReadyState::Connecting;
};

class WebSocketTransport : public testing::Test, private WebSocket::WebSocketFactoryBase {
protected:
    void Connect(WebSocketMode mode) {
        // The factory base is private, so the conversion has to be made here; std::optional, which
        // constructs the transport, has no access to it.
        transport.emplace(dispatcher, static_cast<WebSocketFactoryBase&>(*this), mode);
        // Followed before Connect is called, or "Connecting" would be missed.
        _owner.Follow(transport->StateChanged, [this](ConnectionState state) { log.push_back(Base::ToString(state)); });
        _owner.Follow(transport->MessageReceived,
                      [this](const Bytes& bytes) { log.push_back("got " + Base::Join(",", bytes)); });
        _owner.Follow(transport->FirstAttemptConnectionFailed, [this] { log.push_back("attempt failed"); });
        AvailableServers servers;
        servers.Add("game.example", 443, "wss");
        transport->Connect(servers);
    }

    std::vector<std::string> log;
    // Owned by the transport; null until that asks the factory for a socket.
    FakeSocket* socket = nullptr;
    Korvane::Core::Util::ManualThreadDispatcher dispatcher{true};
    std::optional<TransportWebSocket> transport;

private:
    std::unique_ptr<WebSocket::WebSocketBase> New() override {
        auto made = std::make_unique<FakeSocket>(log);
        socket = made.get();
        return made;
    }

    Base::Owner _owner;
};

TEST_F(WebSocketTransport, ExchangesTextAndClosesGracefully) {
    Connect(WebSocketMode::String);
    // The socket is not open yet. These bytes are dropped, not kept for later: "no" appears
    // nowhere in the log.
    transport->Send({'n', 'o'});
    socket->Open();
    transport->Send({'h', 'i'});
    socket->OnMessage.Raise({std::string("A")});
    transport->Disconnect();
    // "Disconnected" is reported when the socket confirms the close, not when it is asked for.
    socket->OnClose.Raise({.Code = 1000});
    EXPECT_THAT(log, ElementsAre("Connecting", "wss://game.example:443/", "Connected", "text hi", "got 65",
                                 "Disconnecting", "close 1000", "Disconnected"));
}

TEST_F(WebSocketTransport, ExchangesBytesUntilAnErrorEndsTheConnection) {
    Connect(WebSocketMode::Byte);
    socket->Open();
    log.clear();
    transport->Send({0, 200});
    socket->OnError.Raise({});
    // Comes after the error has ended the connection, so it must leave no "got 1" in the log.
    socket->OnMessage.Raise({Bytes{1}});
    EXPECT_THAT(log, ElementsAre("bytes 0,200", "Disconnected"));
}

TEST_F(WebSocketTransport, AnEndBeforeOpeningIsOneFailedAttempt) {
    Connect(WebSocketMode::Byte);
    log.clear();
    socket->OnError.Raise({});
    // A socket may report an error and then its close as well; the second report must not count as
    // another failure.
    socket->OnClose.Raise({});
    EXPECT_THAT(log, ElementsAre("attempt failed", "Disconnected"));
}

}  // namespace
}  // namespace Skerrow::Network::Socket::Protocol
