/*
 * Joins the network, the web side and the game side into one server. New connections go to Http or
 * to State.Online, depending on the port. Poll then lets both sides work on the shared World
 * between two rounds of network traffic.
 */
#include "localserver/Server.h"

#include "localserver/TestControl.h"
#include "localserver/World.h"
#include "localserver/game/GameService.h"
#include "localserver/net/Network.h"
#include "localserver/web/HttpEndpoint.h"
#include "localserver/web/WebApi.h"

namespace LocalServer {

struct Server::Parts {
    explicit Parts(const ServerOptions& options) : State(options) {
        // The result is stored because port 0 becomes a real number only here, and World::Url
        // needs that number.
        State.HttpPort = Net.Listen(options.HttpPort, HttpEndpoint::InboxLimit,
                                    [this](auto connection) { Http.Accept(std::move(connection)); });
        State.GamePort = Net.Listen(options.GamePort, Sessions::InboxLimit,
                                    [this](auto connection) { State.Online.Accept(std::move(connection)); });
    }

    Network Net;  // First, because it has to outlive every connection.
    World State;
    GameService Game{State};
    HttpEndpoint Http{[this](const HttpRequest& request) { return AnswerWebRequest(State, request); }};
    TestControl Control{State, Game};
};

Server::Server(const ServerOptions& options) : _parts(std::make_unique<Parts>(options)) {}

// Defined here because unique_ptr can destroy Parts only where the type is complete.
Server::~Server() = default;

int Server::HttpPort() const {
    return _parts->State.HttpPort;
}

int Server::GamePort() const {
    return _parts->State.GamePort;
}

std::string Server::Url() const {
    return _parts->State.Url();
}

bool Server::Poll() {
    // This pass takes in requests, and the second sends their answers within the same call.
    const bool received = _parts->Net.Poll();
    _parts->Http.Serve();
    _parts->Game.Serve();
    const bool sent = _parts->Net.Poll();
    return received || sent;
}

void Server::Wait(std::chrono::milliseconds limit) {
    _parts->Net.Wait(limit);
}

bool Server::IsServingHttp() const {
    return _parts->Http.IsServing();
}

TestControl& Server::Control() {
    return _parts->Control;
}

}  // namespace LocalServer
