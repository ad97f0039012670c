#pragma once

#include <string>

#include "base/Enum.h"
#include "game/model/app/AppStates.h"

// The login and the connection to the game server.

namespace Skerrow::Game::Models::Signals {

// `SignUpRefused`: the server will not make a player of this device as asked.
NAMED_ENUM(ConnectionError, Ok, Maintenance, ForceUpdate, SocketConnectionFail, GdprRestriction, GdprDeleteComplete,
           Other, SignUpRefused);

/// A login that failed so is tried again after `LoginRetrySeconds`; the other errors wait for the player.
constexpr bool IsRetriedByItself(ConnectionError error) {
    return error == ConnectionError::Other || error == ConnectionError::SocketConnectionFail;
}
constexpr float LoginRetrySeconds = 3;

struct ConnectionStateChangeSignal {
    ConnectionState PreviousState = ConnectionState::NotConnected;
    ConnectionState State = ConnectionState::NotConnected;
};

struct ConnectionErrorSignal {
    ConnectionError Error = ConnectionError::Ok;
    /// For ForceUpdate, the link to the update.
    std::string AdditionalData;
};

struct ConnectionLaggingStateSignal {
    bool IsLagging = false;
};

/// Asks for a login without the loading screen.
struct SilentConnectSignal {};

struct IdentityTokenRetrievalErrorSignal {};

}  // namespace Skerrow::Game::Models::Signals

namespace Skerrow::Game::Views::Signals {

struct ConnectionFlowStartSignal {};

/// The web login is done; the socket is to connect and authenticate under this name.
struct AuthenticateRequestSignal {
    std::string Name;
};

struct DisconnectTransportClientSignal {};

}  // namespace Skerrow::Game::Views::Signals

namespace Skerrow::Game::Controllers::Signals {

/// The push service's id of this device.
struct RemotePlayerIdSignal {
    std::string PlayerId;
};

struct RemotePlayerIdSentSignal {
    std::string PlayerId;
};

}  // namespace Skerrow::Game::Controllers::Signals
