#pragma once

#include <string_view>

#include "localserver/game/Friends.h"
#include "localserver/game/Lobby.h"
#include "localserver/game/Sessions.h"

namespace Skerrow::Network::Socket::Request {
struct Request;
}

namespace LocalServer {

struct World;

/// The game server: reads each session's requests, hands them to the rules, and lets time pass.
class GameService {
public:
    explicit GameService(World& world);

    /// Serves all whole requests and all that is due, saves, and only then sends.
    void Serve();

    Lobby& Tables() { return _lobby; }

private:
    using Request = Skerrow::Network::Socket::Request::Request;

    void Receive(Session& session, const Frame& frame);
    bool FailAsScripted(Session& session, int requestCode);
    void Dispatch(Session& session, const Request& request);
    void Authenticate(Session& session, std::string_view token);
    Frame DescribeLogin(const Player& player, Prize gift) const;
    void SignOut(Session& session);
    void KeepUpToDate(Session& session);

    World& _world;
    Friends _friends;
    Lobby _lobby;
};

}  // namespace LocalServer
