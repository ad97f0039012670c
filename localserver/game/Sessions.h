#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "localserver/Script.h"
#include "localserver/net/Network.h"
#include "localserver/store/Player.h"

namespace LocalServer {

/// One message with its 32-bit little-endian length in front.
using Frame = std::string;

/// One client on the game socket.
struct Session {
    /// Takes the next whole frame that has arrived. An impossible length closes the connection.
    std::optional<Frame> TakeFrame();
    /// Closes the connection and forgets what it has sent.
    void Close();

    std::shared_ptr<Connection> Socket;
    PlayerId Player = 0;  // 0 until it has authenticated.
    std::string Outbox;   // Held back until what it reports has been saved.
    Link State = Link::Normal;
    std::optional<Counter> ToldStarts;
    std::optional<Counter> ToldRevenges;
    /// The gift as this connection last announced it, which is what its claim pays: a coin gift grows with the
    /// island, and moving on announces nothing.
    std::optional<Prize> ToldGift;
};

/// The clients on the game socket. A player has one session at most.
class Sessions {
public:
    static constexpr std::size_t InboxLimit = 1 << 20;

    void Accept(std::shared_ptr<Connection> connection) { _sessions.push_back({std::move(connection)}); }

    std::list<Session>& All() { return _sessions; }
    Session* Find(PlayerId id);
    bool Has(PlayerId id) const;

    /// Does nothing for a player who is not connected.
    void Send(PlayerId id, std::string_view frame);
    void Flush();

private:
    std::list<Session> _sessions;
};

}  // namespace LocalServer
