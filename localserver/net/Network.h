#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace LocalServer {

/// One accepted TCP connection. Bytes gather in its inbox while the network is polled.
class Connection {
public:
    virtual ~Connection() = default;

    /// What has arrived and has not been taken; the reader erases what it has used.
    virtual std::string& Inbox() = 0;
    virtual void Send(std::string_view bytes) = 0;
    /// Ends the connection once all that was sent has left.
    virtual void Finish() = 0;
    virtual void Abort() = 0;
    /// False once either side has ended it. The inbox stays readable.
    virtual bool IsOpen() const = 0;
};

/// The listening sockets and their connections. It has no thread: all work happens inside Poll and Wait.
class Network {
public:
    using AcceptHandler = std::function<void(std::shared_ptr<Connection>)>;

    Network();
    ~Network();

    /// Listens on loopback and returns the port, which is a free one for 0. A connection is aborted when its inbox
    /// outgrows `inboxLimit`. Throws if the port cannot be had.
    int Listen(int port, std::size_t inboxLimit, AcceptHandler onAccept);

    /// Does what can be done without blocking, and tells whether there was anything.
    bool Poll();
    /// Blocks until something happens or `limit` of real time has passed.
    void Wait(std::chrono::milliseconds limit);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace LocalServer
